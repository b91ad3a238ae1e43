/*
 * Turns a played fraction into an eased one through a table of curve functions. Evaluate settles
 * the two ends itself and sends the rest to the function that Entry finds by using the enum value
 * as index; EaseName and ParseEase read the same table. Compile-time checks tie the table to the
 * enum, so a new curve needs an enum value and a row at the same position. The curve functions
 * keep no state and count on Evaluate for a t strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace fw {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.3f * 1.5f;

float Linear(float t) { return t; }

float InSine(float t) { return 1.f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1.f); }

float InQuad(float t) { return t * t; }
// Equal to 1 - (1 - t) * (1 - t), the mirror image of InQuad: 0.25 gives 0.4375.
float OutQuad(float t) { return t * (2.f - t); }
// Two half-size curves that meet at 0.5, where both formulas give 0.5.
float InOutQuad(float t) { return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t); }

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    float u = 1.f - t;
    return 1.f - u * u * u;
}
float InOutCubic(float t) {
    // The factor makes the first half end at 0.5: 4 * 0.125. It doubles with each higher power, so
    // the fourth power uses 8 and the fifth 16.
    if (t < 0.5f) return 4.f * t * t * t;
    float u = 1.f - t;
    return 1.f - 4.f * u * u * u;
}

float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) {
    float u = 1.f - t;
    return 1.f - u * u * u * u;
}
float InOutQuart(float t) {
    if (t < 0.5f) return 8.f * t * t * t * t;
    float u = 1.f - t;
    return 1.f - 8.f * u * u * u * u;
}

float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) {
    float u = 1.f - t;
    return 1.f - u * u * u * u * u;
}
float InOutQuint(float t) {
    if (t < 0.5f) return 16.f * t * t * t * t * t;
    float u = 1.f - t;
    return 1.f - 16.f * u * u * u * u * u;
}

// The power is about 0.001 at t = 0, not zero, hence the separate answer for the start.
float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }
float OutExpo(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }
float InOutExpo(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    // The exponent runs from -10 up to 0, so t = 0.25 gives 0.5 / 32, about 0.016, and t near 0.5
    // gives nearly 0.5.
    if (t < 0.5f) return 0.5f * std::pow(2.f, 20.f * t - 10.f);
    return 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
}

// A quarter circle. A t above 1 would put a negative number under the root and give NaN.
float InCirc(float t) { return 1.f - std::sqrt(1.f - t * t); }
float OutCirc(float t) {
    float u = t - 1.f;
    return std::sqrt(1.f - u * u);
}
float InOutCirc(float t) {
    if (t < 0.5f) return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
    float u = 2.f * t - 2.f;
    return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
}

// Below zero until t passes kBack / (kBack + 1), about 0.63: at 0.5 the result is about -0.088.
// Callers must accept values outside 0..1.
float InBack(float t) { return t * t * ((kBack + 1.f) * t - kBack); }
float OutBack(float t) {
    float u = t - 1.f;
    // InBack turned round, so it runs past 1 before settling: t = 0.5 gives about 1.088.
    return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
}
float InOutBack(float t) {
    float u = 2.f * t;
    if (u < 1.f) return 0.5f * (u * u * ((kBackInOut + 1.f) * u - kBackInOut));
    // Shifts u from 1..2 to -1..0, the range the closing formula is written for.
    u -= 2.f;
    return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
}

float InElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A quarter period of shift puts the sine at -1 when u is 0, so the curve arrives at 1 there.
    float s = kElasticPeriod / 4.f;
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / kElasticPeriod);
}
float OutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    float s = kElasticPeriod / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / kElasticPeriod) + 1.f;
}
float InOutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    float s = kElasticPeriodInOut / 4.f;
    // u runs from -1 to 1. At 0 the wave is -1 and both branches give 0.5, so the halves join.
    float u = 2.f * t - 1.f;
    float wave = std::sin((u - s) * 2.f * kPi / kElasticPeriodInOut);
    if (u < 0.f) return -0.5f * std::pow(2.f, 10.f * u) * wave;
    return 0.5f * std::pow(2.f, -10.f * u) * wave + 1.f;
}

float OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1 / d. The later arcs start from 1, dip to
    // 0.75, 0.9375 and 0.984375 and come back to 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.f - OutBounce(1.f - t); }
float InOutBounce(float t) {
    // Each half is a full bounce squeezed into half the time and height: t = 0.75 asks OutBounce
    // for 0.5.
    return t < 0.5f ? 0.5f * InBounce(2.f * t) : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
}

struct EaseEntry {
    Ease ease;
    const char* name;
    float (*fn)(float);
};

// In enum order: the enum value is the index.
constexpr EaseEntry kEases[] = {
    {Ease::Linear, "Linear", Linear},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", OutSine},
    {Ease::InOutSine, "InOutSine", InOutSine},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", OutQuad},
    {Ease::InOutQuad, "InOutQuad", InOutQuad},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", OutCubic},
    {Ease::InOutCubic, "InOutCubic", InOutCubic},
    {Ease::InQuart, "InQuart", InQuart},
    {Ease::OutQuart, "OutQuart", OutQuart},
    {Ease::InOutQuart, "InOutQuart", InOutQuart},
    {Ease::InQuint, "InQuint", InQuint},
    {Ease::OutQuint, "OutQuint", OutQuint},
    {Ease::InOutQuint, "InOutQuint", InOutQuint},
    {Ease::InExpo, "InExpo", InExpo},
    {Ease::OutExpo, "OutExpo", OutExpo},
    {Ease::InOutExpo, "InOutExpo", InOutExpo},
    {Ease::InCirc, "InCirc", InCirc},
    {Ease::OutCirc, "OutCirc", OutCirc},
    {Ease::InOutCirc, "InOutCirc", InOutCirc},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutBack},
    {Ease::InOutBack, "InOutBack", InOutBack},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
    {Ease::InOutElastic, "InOutElastic", InOutElastic},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce", InOutBounce},
};
static_assert(sizeof(kEases) / sizeof(kEases[0]) == kEaseCount, "one table entry per ease");

// Runs at compile time for the check below, so two swapped rows stop the build instead of giving a
// wrong curve.
constexpr bool TableInOrder() {
    for (int i = 0; i < kEaseCount; ++i)
        if (static_cast<int>(kEases[i].ease) != i) return false;
    return true;
}
static_assert(TableInOrder(), "ease table follows the enum order");

const EaseEntry& Entry(Ease ease) {
    int i = static_cast<int>(ease);
    // A number cast to Ease from outside the enum gets the default curve rather than an index past
    // the table.
    return kEases[(i >= 0 && i < kEaseCount) ? i : static_cast<int>(kDefaultEase)];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f;  // also catches NaN
    // Answering the end here keeps rounding inside a curve out of the final value.
    if (t >= 1.f) return 1.f;
    return Entry(ease).fn(t);
}

const char* EaseName(Ease ease) { return Entry(ease).name; }

bool ParseEase(const std::string& name, Ease& out) {
    for (const EaseEntry& e : kEases) {
        if (name == e.name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

}  // namespace fw
