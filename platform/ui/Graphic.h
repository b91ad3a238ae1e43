// Graphic: base of everything a canvas draws (images, labels, lines, skeletal pictures).
// It has a colour (multiplied by the opacity of enclosing UI groups) and a raycast-target
// flag that makes it catch pointer events. Its rectangle is the node's RectTransform; a
// graphic on a node without one (a world-space sprite) covers 1 x 1 local unit about the
// node's position unless the class says otherwise.
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class Renderer;
struct DrawContext;

class Graphic : public Component {
public:
    uint32_t Families() const override { return Component::Families() | kFamilyGraphic; }
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void Reflect(Reflector& r) override;
    // Draws the graphic; ctx gives the local-to-pixel mapping and the inherited opacity.
    virtual void Draw(DrawContext& ctx) = 0;
    // Rectangle the graphic covers, in the node's local units (culling uses it).
    virtual Rect LocalBounds() const;
    // Rectangle that catches the pointer, local units (the rect transform's rectangle).
    virtual Rect RaycastRect() const;
    // Opacity of the colour times that of every UI group above (0..1).
    float EffectiveAlpha() const;
    // Colour with alpha (the fade tweens use these).
    void SetAlpha(float a) { color.a = a; }
    float Alpha() const { return color.a; }
};

}  // namespace fw
