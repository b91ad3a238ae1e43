// RectTransform: the rectangle of a UI node, in canvas units of its parent, y up.
// Anchors (0..1 of the parent's rectangle) pin or stretch it; the pivot (0..1 of its own
// rectangle) is the point placed at the node's local position. The node's localPosition is
// the truth at run time; the anchored position is derived from it. Templates give
// "rect": {"size": [w, h], "pos": [x, y], "anchor": [ax, ay] | "anchorMin"/"anchorMax",
// "pivot": [px, py]}; a stretched rect gets "anchorMin": [0,0], "anchorMax": [1,1] and its
// "size" is then the size delta (0,0 fills the parent).
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class RectTransform : public Component {
    FW_CLASS(RectTransform)
public:
    // Found through a component slot of the node (no search).
    using NodeSlotClass = RectTransform;
    static constexpr int kNodeSlot = 0;
    int NodeSlot() const override { return kNodeSlot; }
    uint32_t Families() const override { return Component::Families() | kFamilyRectTransform; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPositionAtLoad{0, 0};  // the template's "pos"; applied once at load
    Vec2 anchorBoth{-1, -1};            // the template's "anchor": sets min and max at load

    void Reflect(Reflector& r) override;

    // Size of the rectangle in its own canvas units.
    Vec2 Size() const;
    // Sets the size, keeping the anchors (changes sizeDelta). A change of size tells the
    // parent node (OnChildrenChanged), so a layout group there lays out again.
    void SetSize(Vec2 size);
    // The rectangle in local coordinates (pivot at 0,0).
    Rect LocalRect() const;
    // Pivot position relative to the anchor reference point, canvas units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The four corners in world units: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // True when the world point lies inside the rectangle (rotation and scale honoured).
    bool ContainsWorldPoint(Vec2 world) const;
    // Size of the parent's rectangle (0,0 when the parent has no RectTransform).
    Vec2 ParentSize() const;
    // Where the anchors put the pivot before the anchored position, parent local units.
    Vec2 AnchorReference() const;

    // Places every rect of the tree from its template position (top-down). Run at load.
    static void ApplyLayout(Node* root);
    // Keeps anchored offsets when parents changed size (canvas resize, re-parenting).
    static void Relayout(Node* root);

    // Last anchor reference applied and whether the template position was placed.
    Vec2 refPoint_{0, 0};
    bool placed_ = false;
};

}  // namespace fw
