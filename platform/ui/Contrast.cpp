#include "platform/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
float Linear(float channel) {
    channel = std::clamp(channel, 0.f, 1.f);
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color c, Color background) {
    float a = std::clamp(c.a, 0.f, 1.f);
    return {c.r * a + background.r * (1 - a), c.g * a + background.g * (1 - a),
            c.b * a + background.b * (1 - a), 1.f};
}

}  // namespace fw
