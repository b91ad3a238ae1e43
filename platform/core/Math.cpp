/*
 * Converts Color to and from hex text, two digits per channel.
 */
#include "platform/core/Math.h"

#include <cstdio>

namespace fw {

Color Color::FromHex(const std::string& hex) {
    std::string h = hex;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    if (h.size() != 6 && h.size() != 8) return {};
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" fills in 255, 128, 0.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < h.size() / 2; ++i) {
        unsigned byte = 0;
        if (std::sscanf(h.c_str() + i * 2, "%2x", &byte) != 1) return {};
        v[i] = byte;
    }
    return {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
}

std::string Color::ToHex() const {
    char buf[16];
    // Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, written as 80.
    auto c = [](float f) { return static_cast<unsigned>(Clamp01(f) * 255.f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c(r), c(g), c(b), c(a));
    return buf;
}

}  // namespace fw
