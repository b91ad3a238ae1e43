/*
 * Scales, turns and tints 32-bit ARGB pictures on the CPU. The work is done on floats, four per
 * pixel in the order red, green, blue, alpha, with colour already multiplied by alpha. Resizing
 * makes that form from packed pixels, turning takes it and gives it back in a larger buffer, and
 * packing divides the alpha out again and applies the tint. No state is kept between calls, so the
 * turn can be left out and the resized floats packed directly.
 */
#include "platform/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace fw {

// Filters in two passes, across into mid (dw x sh) and then down into out (dw x dh), so each pass
// needs only one-dimensional weights.
std::vector<float> ResizePremultiplied(const uint32_t* argb, int sw, int sh, int pitchBytes,
                                       int dw, int dh, bool flipX) {
    struct Tap {
        int i;
        float w;
    };
    // Lists, for each of dn output positions, the source indices it reads and their weights, which
    // add up to 1 so brightness is kept.
    auto weights = [](int n, int dn) {
        std::vector<std::vector<Tap>> out(dn);
        float scale = float(n) / float(dn);
        for (int d = 0; d < dn; ++d) {
            if (scale > 1.f) {
                // Shrinking averages by covered length: from 3 pixels to 2, output 0 spans 0 to
                // 1.5 and takes 2/3 of pixel 0 and 1/3 of pixel 1.
                float a = d * scale, b = a + scale;
                for (int i = int(a); i < n && i < b; ++i) {
                    float cov = std::min(b, float(i + 1)) - std::max(a, float(i));
                    if (cov > 0) out[d].push_back({i, cov / scale});
                }
            } else {
                // Enlarging blends the two nearest pixel centres. From 2 pixels to 4, output 0
                // gives c = -0.25, and clamping sends both taps to pixel 0.
                float c = (d + 0.5f) * scale - 0.5f;
                int i0 = int(std::floor(c));
                float f = c - float(i0);
                out[d].push_back({std::max(0, std::min(n - 1, i0)), 1.f - f});
                out[d].push_back({std::max(0, std::min(n - 1, i0 + 1)), f});
            }
        }
        return out;
    };
    auto wx = weights(sw, dw), wy = weights(sh, dh);
    std::vector<float> pre(size_t(sw) * sh * 4), mid(size_t(dw) * sh * 4, 0.f);
    std::vector<float> out(size_t(dw) * dh * 4, 0.f);
    for (int y = 0; y < sh; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(argb) + size_t(y) * pitchBytes);
        for (int x = 0; x < sw; ++x) {
            uint32_t p = row[x];
            float a = float(p >> 24) / 255.f;
            float* o = &pre[(size_t(y) * sw + x) * 4];
            // Weighting colour by alpha keeps the hidden colour of transparent pixels from
            // bleeding into the edges.
            o[0] = float((p >> 16) & 0xFF) / 255.f * a;
            o[1] = float((p >> 8) & 0xFF) / 255.f * a;
            o[2] = float(p & 0xFF) / 255.f * a;
            o[3] = a;
        }
    }
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Mirroring only changes the column written; the weights stay the same.
            float* o = &mid[(size_t(y) * dw + (flipX ? dw - 1 - x : x)) * 4];
            for (const Tap& t : wx[x]) {
                const float* q = &pre[(size_t(y) * sw + t.i) * 4];
                for (int k = 0; k < 4; ++k) o[k] += q[k] * t.w;
            }
        }
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            float* o = &out[(size_t(y) * dw + x) * 4];
            for (const Tap& t : wy[y]) {
                const float* q = &mid[(size_t(t.i) * dw + x) * 4];
                for (int k = 0; k < 4; ++k) o[k] += q[k] * t.w;
            }
        }
    return out;
}

std::vector<float> RotatePremultiplied(const std::vector<float>& in, int w, int h,
                                       float angleDeg, int& bw, int& bh) {
    float a = angleDeg * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    // Bounding box of the turned picture plus 2, leaving room for the soft edge: 4x2 at 0 degrees
    // gives 6x4.
    bw = int(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + 2;
    bh = int(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + 2;
    std::vector<float> out(size_t(bw) * bh * 4, 0.f);
    auto at = [&](int x, int y, int k) {
        // Outside the picture reads as transparent, which fades the border.
        return x < 0 || y < 0 || x >= w || y >= h ? 0.f : in[(size_t(y) * w + x) * 4 + k];
    };
    for (int oy = 0; oy < bh; ++oy)
        for (int ox = 0; ox < bw; ++ox) {
            float qx = ox + 0.5f - bw * 0.5f, qy = oy + 0.5f - bh * 0.5f;
            // Inverse turn: where this pixel comes from in the upright picture.
            float sx = qx * c + qy * s + w * 0.5f - 0.5f, sy = -qx * s + qy * c + h * 0.5f - 0.5f;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            // Index -1 is kept because its right or lower neighbour is still inside the picture.
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) continue;
            float* o = &out[(size_t(oy) * bw + ox) * 4];
            for (int k = 0; k < 4; ++k)
                o[k] = (at(x0, y0, k) * (1 - fx) + at(x0 + 1, y0, k) * fx) * (1 - fy) +
                       (at(x0, y0 + 1, k) * (1 - fx) + at(x0 + 1, y0 + 1, k) * fx) * fy;
        }
    return out;
}

void PackArgb(const std::vector<float>& in, int w, int h, Color tint, uint32_t* dst,
              int pitchBytes) {
    const float tr = Clamp01(tint.r), tg = Clamp01(tint.g), tb = Clamp01(tint.b);
    const float ta = Clamp01(tint.a);
    for (int y = 0; y < h; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + size_t(y) * pitchBytes);
        for (int x = 0; x < w; ++x) {
            const float* q = &in[(size_t(y) * w + x) * 4];
            float a = std::min(1.f, std::max(0.f, q[3]));
            auto ch = [&](float v, float t) {
                // Zero alpha would divide by zero, so such pixels become black. Tint alpha scales
                // only the alpha byte, since the output is not premultiplied.
                float c = a > 0 ? v / a * t : 0.f;
                return uint32_t(std::min(255.f, std::max(0.f, c * 255.f + 0.5f)));
            };
            row[x] = (uint32_t(a * ta * 255.f + 0.5f) << 24) | (ch(q[0], tr) << 16) |
                     (ch(q[1], tg) << 8) | ch(q[2], tb);
        }
    }
}

}  // namespace fw
