/*
 * Supplies the defaults for drawable components; LocalBounds goes through the virtual RaycastRect,
 * so a subclass overriding only the latter changes both its pointer area and its bounds.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void Graphic::Reflect(Reflector& r) {
    r.field("color", color);
    r.field("raycast", raycastTarget);
}

Rect Graphic::LocalBounds() const { return RaycastRect(); }

Rect Graphic::RaycastRect() const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->LocalRect();
    return {-0.5f, -0.5f, 1, 1};
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::GroupAlpha(node()); }

}  // namespace fw
