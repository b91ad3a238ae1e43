// Level_265: hide and seek with the kitten. Moving the cardboard box well off its place finds
// the kitten (the box stays where it is left); the basket and the cushion hide nothing and
// fall back into place.
#pragma once
#include "core/Level.h"

namespace game {

class Level_265 : public Level {
    FW_CLASS(Level_265)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the box, its place
    fw::Ref<fw::Node> Item1, Item2, ParentItem;  // decoys and the parent they are carried under
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
};

}  // namespace game
