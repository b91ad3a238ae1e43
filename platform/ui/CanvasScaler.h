// CanvasScaler: maps the reference canvas (720 x 1280 canvas units) onto any output. The scale
// factor is 2^lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight): 0 keeps the width
// (the canvas is always 720 wide), 1 keeps the height (always 1280 high). The canvas on the
// same node then measures (W, H) / scaleFactor canvas units and 1 canvas unit is
// (2 * orthographicSize / H) * scaleFactor world units (0.01 at 720 x 1280).
// Template shorthand: "scaler": 1 (match height).
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class CanvasScaler : public Component {
    FW_CLASS(CanvasScaler)
public:
    // Found through a component slot of the node (no search).
    using NodeSlotClass = CanvasScaler;
    static constexpr int kNodeSlot = 4;
    int NodeSlot() const override { return kNodeSlot; }
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;   // 0 width .. 1 height

    // Last factor applied, output pixels per canvas unit.
    float scaleFactor = 1;

    void Reflect(Reflector& r) override;
    void Awake() override;
    // The scale factor for an output of w x h pixels.
    float ComputeScaleFactor(int w, int h) const;
    // Changes the match and re-places the canvas at once.
    void SetMatch(float match);
};

}  // namespace fw
