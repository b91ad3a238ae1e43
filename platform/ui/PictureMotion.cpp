/*
 * Turns an animation name and a time into a pose, and the pose into a matrix for drawing.
 * MotionFor looks for keywords in the lowercased name and builds the pose from sines of the
 * cycle's phase; PictureMotionMatrix applies it to a rectangle. Neither keeps state, so the caller
 * advances the time.
 */
#include "platform/ui/PictureMotion.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fw {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kPi = 3.14159265f;

// Any substring counts, so "running" matches "run"; lower must already be in lower case.
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

PictureMotion MotionFor(const std::string& animation, float time, float duration) {
    PictureMotion m;
    // No name means no motion at all, while an unknown name falls through to breathing.
    if (animation.empty()) return m;
    std::string name = animation;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    float d = duration > 1e-3f ? duration : 1.f;
    // Clamped, not wrapped: time 3 in a cycle of 2 stays at phase 1, so a looping caller has to
    // wrap the time itself.
    float p = std::clamp(time / d, 0.f, 1.f);  // phase of the cycle, 0..1
    if (Has(name, {"idle"})) {
        m.offset.y = 0.03f * std::sin(kTau * p);
    } else if (Has(name, {"win", "happy", "jump"})) {
        // Two hops per cycle, stretched in the air.
        float h = std::fabs(std::sin(kTau * p));
        m.offset.y = 0.16f * h;
        m.scale = {1.f - 0.04f * h, 1.f + 0.06f * h};
    } else if (Has(name, {"sad", "fail", "cry"})) {
        float droop = std::sin(kPi * p);               // sinks and comes back up
        // Five swings per cycle, fading linearly to nothing by its end.
        float shake = std::sin(kTau * 5.f * p) * (1.f - p);
        m.scale = {1.f + 0.03f * droop, 1.f - 0.1f * droop};
        m.offset.x = 0.04f * shake;
        m.angle = -5.f * droop;
    } else if (Has(name, {"walk", "run"})) {
        float s = std::sin(kTau * p);
        m.angle = 6.f * s;
        m.offset.x = 0.04f * s;
        m.offset.y = 0.02f * std::fabs(s);
    } else if (Has(name, {"hint", "tap", "click"})) {
        float k = 1.f + 0.12f * std::sin(kPi * p);
        m.scale = {k, k};
        m.aboutCenter = true;
    } else {
        float k = 1.f + 0.02f * std::sin(kTau * p);
        m.scale = {k, k};
        m.aboutCenter = true;
    }
    return m;
}

Affine PictureMotionMatrix(const PictureMotion& m, Rect r) {
    // About the bottom centre (or the centre): T(base + offset) * R * S * T(-base).
    Vec2 base{r.x + r.w * 0.5f, m.aboutCenter ? r.y + r.h * 0.5f : r.y};
    float a = m.angle * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    Affine t;
    t.a = cs * m.scale.x;
    t.b = sn * m.scale.x;
    t.c = -sn * m.scale.y;
    t.d = cs * m.scale.y;
    Vec2 off{m.offset.x * r.w, m.offset.y * r.h};
    // Subtracting the transformed base keeps that point fixed: with base x 50, scale 0.96 and no
    // turn or offset, tx is 2 and 50 maps to 48 + 2.
    t.tx = base.x + off.x - (t.a * base.x + t.c * base.y);
    t.ty = base.y + off.y - (t.b * base.x + t.d * base.y);
    return t;
}

}  // namespace fw
