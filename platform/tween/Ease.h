// Easing curves for tweens: each maps the played fraction of a tween (0..1) to the fraction
// of the way from its start value to its end value. Every curve starts at 0 and ends at 1;
// Back and Elastic overshoot in between. The curves are pure functions kept in one table,
// reachable by enum or by name ("OutQuad", "InBack"...). Tweens default to OutQuad.
#pragma once
#include <string>

namespace fw {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,          // overshoot 1.70158 (InOut: 1.70158 * 1.525)
    InElastic, OutElastic, InOutElastic, // amplitude 1, period 0.3 (InOut: 0.45)
    InBounce, OutBounce, InOutBounce,
};

// Number of curves in the table (Linear .. InOutBounce).
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease every new tween starts with.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased fraction for a played fraction t; t is clamped to 0..1, f(0) = 0 and f(1) = 1 exactly.
float Evaluate(Ease ease, float t);

// The curve's name as used in templates and ParseEase ("OutQuad").
const char* EaseName(Ease ease);

// Looks up a curve by its exact name ("InBack"); false (and out untouched) when unknown.
bool ParseEase(const std::string& name, Ease& out);

}  // namespace fw
