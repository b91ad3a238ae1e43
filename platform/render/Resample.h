// Resampling of straight-alpha ARGB8888 pictures in premultiplied float RGBA, so that
// transparent edges get no dark fringes. The software back-end bakes emoji at the exact
// size, turn, mirroring and tint they are drawn with through these; any back-end may use
// them. Sizes are in pixels; pitches in bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace fw {

// Premultiplied RGBA floats of the sw x sh ARGB8888 picture at argb (rows pitchBytes
// apart) resized to dw x dh: a box filter along an axis that shrinks, linear along one that
// grows. flipX mirrors it left-right.
std::vector<float> ResizePremultiplied(const uint32_t* argb, int sw, int sh, int pitchBytes,
                                       int dw, int dh, bool flipX);
// Premultiplied picture w x h turned angleDeg clockwise about its centre (bilinear), into
// a buffer of its bounding size bw x bh (set on return).
std::vector<float> RotatePremultiplied(const std::vector<float>& in, int w, int h,
                                       float angleDeg, int& bw, int& bh);
// Writes the premultiplied w x h picture as straight-alpha ARGB8888 into dst (rows
// pitchBytes apart), each channel multiplied by tint.
void PackArgb(const std::vector<float>& in, int w, int h, Color tint, uint32_t* dst,
              int pitchBytes);

}  // namespace fw
