// Image: draws a sprite (colour emoji or shape) over its rectangle, tinted by its colour.
// On a node without a RectTransform (a world-space sprite) it covers `size` world units about
// the node's position (on a canvas: 100 canvas units per world unit). The picture mirrors when the node's world transform mirrors it
// (negative x scale). Filled images show only fillAmount (0..1) of themselves, for progress
// bars and timers: fillMethod 0 None, 1 Horizontal (from the left, or the right when
// fillOrigin is 1), 2 Vertical (from the bottom, or the top with fillOrigin 1), 3 Radial360
// (clockwise from the top; shapes only, an emoji shows whole while fillAmount > 0).
// Template shorthand: "image": "🧦" or "image": {"sprite": "shape:round", "color": "#FF6B5B"}.
#pragma once
#include "platform/scene/Sprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"

namespace fw {

class Image : public Graphic {
    FW_CLASS(Image)
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Sprite sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    float ringWidth = 10;       // canvas units, for "shape:ring"
    Vec2 size{1, 1};            // world units, only used without a RectTransform

    void Reflect(Reflector& r) override;
    void Draw(DrawContext& ctx) override;
    Rect LocalBounds() const override;
    Rect RaycastRect() const override;
    // Sets the rectangle to the sprite's natural size: emoji 128 x 128 canvas units (1.28
    // world units without a RectTransform); shapes keep their size.
    void SetNativeSize();

    // The animator that moves this picture (set by Animator itself).
    Ref<Animator> animator;
};

}  // namespace fw
