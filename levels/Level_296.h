// Level_296: an empty vase on the table for Mum's birthday. The bouquet dropped in it fills it;
// the broccoli and the lollipop are decoys.
#pragma once
#include "core/Level.h"

namespace game {

class Level_296 : public Level {
    FW_CLASS(Level_296)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the bouquet, the vase, the flowers in it
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent of the decoys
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
