/*
 * Scrolls a view so that a chosen cell comes to its centre. The world centres of cell and viewport
 * are brought into the scroll view's local space, and the distance between them becomes a change
 * of the normalised position.
 */
#include "screens/ScrollRectExtension.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

fw::Vec3 ScrollRectExtension::GetWidgetWorldPoint(fw::RectTransform* target) {
    fw::Node* n = target->node();
    const fw::Vec2 size = target->Size();
    fw::Vec3 p = n->localPosition;
    // The local position marks the pivot, so the centre lies (0.5 - pivot) of the size away:
    // pivot.y = 1 and a height of 100 at scale 1 give -50.
    p.x += (0.5f - target->pivot.x) * size.x * n->localScale.x;
    p.y += (0.5f - target->pivot.y) * size.y * n->localScale.y;
    return n->Parent() ? n->Parent()->TransformPoint(p) : p;
}

fw::Vec3 ScrollRectExtension::GetWorldPointInWidget(fw::RectTransform* target,
                                                    fw::Vec3 worldPoint) {
    return target->node()->InverseTransformPoint(worldPoint);
}

void ScrollRectExtension::CenterOnItem(fw::ScrollRect* scroll, fw::RectTransform* target) {
    if (!scroll || !target) return;
    auto* R = scroll->node()->GetComponent<fw::RectTransform>();
    fw::RectTransform* V = scroll->viewport ? scroll->viewport.get() : R;
    fw::RectTransform* C = scroll->content.get();
    if (!R || !C) return;
    fw::Vec3 item = R->node()->InverseTransformPoint(GetWidgetWorldPoint(target));
    fw::Vec3 view = R->node()->InverseTransformPoint(GetWidgetWorldPoint(V));
    fw::Vec2 diff{view.x - item.x, view.y - item.y};
    if (!scroll->horizontal) diff.x = 0;
    if (!scroll->vertical) diff.y = 0;
    const fw::Vec2 cs = C->Size(), rs = R->Size();
    // Normalised scrolling spans only the content that does not fit. With a content height of
    // 3000, a view of 1000 and diff.y = 500, norm.y is 0.25. Equal sizes give 0 instead of a
    // division by zero.
    fw::Vec2 norm{cs.x - rs.x != 0 ? diff.x / (cs.x - rs.x) : 0,
                  cs.y - rs.y != 0 ? diff.y / (cs.y - rs.y) : 0};
    fw::Vec2 pos = scroll->NormalizedPosition();
    pos.x -= norm.x;
    pos.y -= norm.y;
    if (scroll->movementType != fw::ScrollRect::MovementType::Unrestricted) {
        pos.x = std::clamp(pos.x, 0.f, 1.f);
        pos.y = std::clamp(pos.y, 0.f, 1.f);
    }
    scroll->SetNormalizedPosition(pos);
}

}  // namespace game
