// LayoutGroup: base of the layout components that place the active children (with a
// RectTransform) of their node inside its rectangle. Placed children get anchors and pivot
// reference at the parent's top-left ((0, 1)) and the size the group gives them.
// childAlignment, stored as its number: 0 UpperLeft, 1 UpperCenter, 2 UpperRight,
// 3 MiddleLeft, 4 MiddleCenter, 5 MiddleRight, 6 LowerLeft, 7 LowerCenter, 8 LowerRight.
// Padding is in canvas units.
#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace fw {

class RectTransform;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class LayoutGroup : public Component {
public:
    // Found through a component slot of the node (no search).
    using NodeSlotClass = LayoutGroup;
    static constexpr int kNodeSlot = 1;
    int NodeSlot() const override { return kNodeSlot; }

    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(Reflector& r) override;
    void OnEnable() override { SetDirty(); }
    // Rebuilds when marked dirty (a child added, removed, moved, shown, hidden, destroyed or
    // resized) or when the node's own size or pivot changed; otherwise costs a comparison.
    void LateUpdate() override;
    void OnChildrenChanged() override { SetDirty(); }
    FrameNeed WantsFrame() const override { return dirty_ ? FrameNeed::Next() : FrameNeed::None(); }

    // Places the children inside the node's rectangle now.
    virtual void SetLayout() = 0;
    // Size (canvas units) the children need, padding included, given the current width.
    virtual Vec2 PreferredSize() const = 0;
    // Marks the layout for a rebuild at the next check (once per frame).
    void SetDirty() { dirty_ = true; }
    // Remembers the current size as laid out; the layout is clean until the next change.
    void MarkClean();

protected:
    // Active children with a RectTransform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // 0, 0.5 or 1 from childAlignment along x (left..right) and y (top..bottom).
    float AlignX() const;
    float AlignY() const;
    // Puts child's top-left corner at topLeft (the parent's local units) with that size.
    static void PlaceChild(RectTransform* child, Vec2 topLeft, Vec2 size);
    // The row (horizontal) or stack (vertical) shared by the two line layouts: the size the
    // children need with spacing (canvas units) between them, padding included.
    Vec2 LinePreferredSize(bool horizontal, float spacing) const;
    // Places the children in such a line: across the line a child is stretched to the padded
    // size when that axis is forced, otherwise placed by childAlignment; along it the sizes
    // grow evenly to fill the padded length when that axis is forced, and a line shorter
    // than the rectangle is placed by childAlignment.
    void LayOutLine(bool horizontal, float spacing, bool expandWidth, bool expandHeight);

private:
    bool dirty_ = true;
    Vec2 laidOutSize_{0, 0};
    Vec2 laidOutPivot_{0, 0};
};

}  // namespace fw
