/*
 * Turns anchors, pivot and size delta into rectangles and node positions. Size may climb through
 * stretched ancestors, and LocalRect and AnchorReference build on it. ApplyNode walks the tree,
 * writes localPosition and stores the reference it used in refPoint_, which a later Relayout
 * compares with the new one.
 */
#include "platform/ui/RectTransform.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(RectTransform);

namespace {
// Built templates are placed from their template positions, while instantiated trees go through
// Relayout, which keeps the offsets of nodes already placed.
struct RectShorthand {
    RectShorthand() {
        Resources::RegisterShorthand("rect", "RectTransform", "size");
        Resources::AddBuildHook(&RectTransform::ApplyLayout);
        Resources::AddInstantiateHook(&RectTransform::Relayout);
    }
} g_rectShorthand;
}  // namespace

void RectTransform::Reflect(Reflector& r) {
    r.field("anchorMin", anchorMin);
    r.field("anchorMax", anchorMax);
    r.field("anchor", anchorBoth);
    r.field("pivot", pivot);
    r.field("size", sizeDelta);
    r.field("pos", anchoredPositionAtLoad);
    r.field("_ref", refPoint_);
    r.field("_placed", placed_);
}

Vec2 RectTransform::ParentSize() const {
    Node* p = node() ? node()->Parent() : nullptr;
    if (!p) return {0, 0};
    auto* pr = p->GetComponent<RectTransform>();
    return pr ? pr->Size() : Vec2{0, 0};
}

Vec2 RectTransform::Size() const {
    // Pinned anchors do not depend on the parent: no walk up the tree.
    if (anchorMin == anchorMax) return sizeDelta;
    Vec2 ps = ParentSize();
    // For stretched anchors sizeDelta is added to the anchored span: anchors 0 to 1 in a parent
    // 720 wide with a delta of -40 give 680.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 ps = ParentSize();
    const Vec2 was = sizeDelta;
    // The inverse of Size: asking for 680 in that parent stores -40.
    sizeDelta = {size.x - ps.x * (anchorMax.x - anchorMin.x), size.y - ps.y * (anchorMax.y - anchorMin.y)};
    if (was == sizeDelta || !node()) return;
    if (Node* p = node()->Parent()) p->ChildrenChanged();
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    Node* p = node() ? node()->Parent() : nullptr;
    auto* pr = p ? p->GetComponent<RectTransform>() : nullptr;
    if (!pr) return {0, 0};
    Rect prc = pr->LocalRect();
    // The pivot picks the point between the two anchors. In a parent 200 wide with a central
    // pivot, x runs from -100 to 100, so anchors at 0 give -100, and anchors 0 to 1 with a child
    // pivot of 0.5 give 0.
    Vec2 a{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {prc.x + prc.w * a.x, prc.y + prc.h * a.y};
}

Vec2 RectTransform::AnchoredPosition() const { return node()->localPosition.xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference();
    node()->localPosition.x = ref.x + p.x;
    node()->localPosition.y = ref.y + p.y;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = LocalRect();
    Affine m = node()->WorldMatrix();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x, r.y + r.h, 0});
    out[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
    out[3] = m.Apply({r.x + r.w, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec3 local = node()->InverseTransformPoint({world.x, world.y, 0});
    return LocalRect().Contains(local.xy());
}

// Parents are handled before their children, because a child's reference is read from the parent's
// rectangle, which the parent's own anchors may still change.
static void ApplyNode(Node* n, bool fromTemplate) {
    if (auto* rt = n->GetComponent<RectTransform>()) {
        // A negative x means that no shorthand anchor is waiting. Resetting it makes the copy
        // happen once, so anchors changed later survive the next pass.
        if (rt->anchorBoth.x >= 0) {
            rt->anchorMin = rt->anchorMax = rt->anchorBoth;
            rt->anchorBoth = {-1, -1};
        }
        Vec2 ref = rt->AnchorReference();
        if (fromTemplate || !rt->placed_) {
            n->localPosition.x = ref.x + rt->anchoredPositionAtLoad.x;
            n->localPosition.y = ref.y + rt->anchoredPositionAtLoad.y;
            rt->placed_ = true;
        } else {
            // Shifts by the change in reference instead of recomputing, so movement since load is
            // kept: when the reference goes from -100 to -150, a node at -80 moves to -130, still
            // 20 from it.
            n->localPosition.x += ref.x - rt->refPoint_.x;
            n->localPosition.y += ref.y - rt->refPoint_.y;
        }
        rt->refPoint_ = ref;
    }
    for (auto& ch : n->Children()) ApplyNode(ch.get(), fromTemplate);
}

void RectTransform::ApplyLayout(Node* root) { ApplyNode(root, true); }
void RectTransform::Relayout(Node* root) { ApplyNode(root, false); }

}  // namespace fw
