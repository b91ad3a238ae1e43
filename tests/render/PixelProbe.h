// Reading back rendered pixels in tests: one pixel of an RGB24 buffer and a colour match with
// a tolerance per channel (0..255 steps).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Math.h"

namespace pixeltest {

struct Px {
    int r, g, b;
};

// The pixel at (x, y) of an RGB24 buffer w pixels wide.
inline Px At(const std::vector<uint8_t>& rgb, int w, int x, int y) {
    size_t i = (size_t(y) * w + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// Whether each channel of p is within tol steps of c's.
inline bool Near(Px p, fw::Color c, int tol = 3) {
    auto ch = [](float f) { return int(f * 255.f + 0.5f); };
    return std::abs(p.r - ch(c.r)) <= tol && std::abs(p.g - ch(c.g)) <= tol &&
           std::abs(p.b - ch(c.b)) <= tol;
}

}  // namespace pixeltest
