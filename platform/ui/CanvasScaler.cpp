/*
 * Turns an output size in pixels into the canvas scale factor, and has the Canvas on the same node
 * place itself again in Awake and after a match change.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"

namespace fw {

FW_REGISTER(CanvasScaler);

namespace {
struct ScalerShorthand {
    ScalerShorthand() { Resources::RegisterShorthand("scaler", "CanvasScaler", "matchWidthOrHeight"); }
} g_scalerShorthand;
}  // namespace

void CanvasScaler::Reflect(Reflector& r) {
    r.field("referenceResolution", referenceResolution);
    r.field("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::Awake() {
    if (auto* c = GetComponent<Canvas>()) c->Place();
}

float CanvasScaler::ComputeScaleFactor(int w, int h) const {
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 720.f;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1280.f;
    float lw = std::log2(static_cast<float>(w) / rw);
    // Blending the logarithms gives a weighted geometric mean: 1440 x 1280 against 720 x 1280 has
    // ratios 2 and 1, so a match of 0.5 yields 2^0.5, about 1.41.
    float lh = std::log2(static_cast<float>(h) / rh);
    return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::SetMatch(float match) {
    matchWidthOrHeight = Clamp01(match);
    if (auto* c = GetComponent<Canvas>()) c->Place();
}

}  // namespace fw
