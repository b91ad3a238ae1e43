#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"

namespace fw {

void Graphic::Reflect(Reflector& r) {
    r.field("color", color);
    r.field("raycast", raycastTarget);
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::GroupAlpha(node()); }

}  // namespace fw
