/*
 * Decides when a group must be laid out again and provides the line layout for rows and stacks.
 * LateUpdate compares the dirty flag and the recorded size and pivot, then hands the node to
 * LayoutRebuilder. LayOutLine settles all sizes first, then walks the line and passes each child
 * to PlaceChild, which also updates the child's anchor records so that a later Relayout keeps it
 * in place.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void LayoutGroup::Reflect(Reflector& r) {
    r.field("paddingLeft", paddingLeft);
    r.field("paddingRight", paddingRight);
    r.field("paddingTop", paddingTop);
    r.field("paddingBottom", paddingBottom);
    r.field("childAlignment", childAlignment);
}

void LayoutGroup::LateUpdate() {
    auto* rt = GetComponent<RectTransform>();
    if (!dirty_ && (!rt || (rt->Size() == laidOutSize_ && rt->pivot == laidOutPivot_))) return;
    if (rt) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    else MarkClean();
}

// The pivot is recorded beside the size because LocalRect depends on both: moving the pivot alone
// shifts the corner the children are placed from.
void LayoutGroup::MarkClean() {
    dirty_ = false;
    if (auto* rt = GetComponent<RectTransform>()) {
        laidOutSize_ = rt->Size();
        laidOutPivot_ = rt->pivot;
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (!node()) return out;
    out.reserve(node()->Children().size());
    for (auto& ch : node()->Children()) {
        // Hidden children are left out entirely, so they take neither room nor spacing.
        if (!ch->ActiveSelf() || ch->IsDestroyed()) continue;
        if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// The enum runs row by row through a 3 by 3 grid, so the remainder is the column and the quotient
// the row: MiddleRight is 5, giving x 1 and y 0.5.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

void LayoutGroup::PlaceChild(RectTransform* child, Vec2 topLeft, Vec2 size) {
    // Read before the anchors change, because the size of a stretched child depends on them.
    Vec2 oldSize = child->Size();
    // Clears the template's shorthand anchor, which ApplyNode would otherwise copy over the
    // anchors set here.
    child->anchorBoth = {-1, -1};
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    Node* n = child->node();
    // Goes from the corner to the pivot, with y up: a corner at (-100, 50), size 40 by 20 and a
    // central pivot give (-80, 40).
    n->localPosition.x = topLeft.x + child->pivot.x * size.x;
    n->localPosition.y = topLeft.y - (1 - child->pivot.y) * size.y;
    // Must follow the new anchors. With the reference and load position stored, both Relayout and
    // ApplyLayout arrive at this same place.
    child->refPoint_ = child->AnchorReference();
    child->placed_ = true;
    child->anchoredPositionAtLoad = n->localPosition.xy() - child->refPoint_;
    if (std::fabs(oldSize.x - size.x) > 1e-4f || std::fabs(oldSize.y - size.y) > 1e-4f)
        RectTransform::Relayout(n);  // the child's own children follow its new size
}

Vec2 LayoutGroup::LinePreferredSize(bool horizontal, float spacing) const {
    auto kids = LayoutChildren();
    float along = 0, across = 0;
    for (auto* k : kids) {
        Vec2 s = k->Size();
        along += horizontal ? s.x : s.y;
        across = std::max(across, horizontal ? s.y : s.x);
    }
    // There is one gap fewer than children; the check keeps the unsigned count from wrapping below
    // zero.
    if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
    const float w = horizontal ? along : across;
    const float h = horizontal ? across : along;
    return {paddingLeft + paddingRight + w, paddingTop + paddingBottom + h};
}

void LayoutGroup::LayOutLine(bool horizontal, float spacing, bool expandWidth, bool expandHeight) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Rect r = rt->LocalRect();
    const Vec2 inner{r.w - paddingLeft - paddingRight, r.h - paddingTop - paddingBottom};
    auto along = [horizontal](Vec2& v) -> float& { return horizontal ? v.x : v.y; };
    auto across = [horizontal](Vec2& v) -> float& { return horizontal ? v.y : v.x; };
    const float innerAlong = horizontal ? inner.x : inner.y;
    const float innerAcross = horizontal ? inner.y : inner.x;
    const bool expandAlong = horizontal ? expandWidth : expandHeight;
    const bool expandAcross = horizontal ? expandHeight : expandWidth;

    std::vector<Vec2> sizes;
    sizes.reserve(kids.size());
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (auto* k : kids) {
        Vec2 s = k->Size();
        if (expandAcross) across(s) = innerAcross;
        sizes.push_back(s);
        total += along(s);
    }
    // Only spare room is shared out: three children of 60 with spacing 10 total 200, so in 320
    // each grows by 40 to 100. A line that is too long keeps its sizes.
    if (expandAlong && total < innerAlong) {
        float extra = (innerAlong - total) / static_cast<float>(kids.size());
        for (auto& s : sizes) along(s) += extra;
        total = innerAlong;
    }
    const float left = r.x + paddingLeft;
    const float top = r.y + r.h - paddingTop;
    if (horizontal) {
        // When the line is longer than the room the difference is negative, so a centred line
        // overflows equally on both sides and a right-aligned one to the left.
        float x = left + (inner.x - total) * AlignX();
        for (size_t i = 0; i < kids.size(); ++i) {
            float y = top - (inner.y - sizes[i].y) * AlignY();
            PlaceChild(kids[i], {x, y}, sizes[i]);
            x += sizes[i].x + spacing;
        }
    } else {
        float y = top - (inner.y - total) * AlignY();
        for (size_t i = 0; i < kids.size(); ++i) {
            float x = left + (inner.x - sizes[i].x) * AlignX();
            PlaceChild(kids[i], {x, y}, sizes[i]);
            // y points up, so a stack starts at the top and steps down.
            y -= sizes[i].y + spacing;
        }
    }
}


}  // namespace fw
