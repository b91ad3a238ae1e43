// Level_213: a toy robot with a flat battery. The new battery dropped on its hatch wakes it;
// the cookie and the juice box are decoys.
#pragma once
#include "core/Level.h"

namespace game {

class Level_213 : public Level {
    FW_CLASS(Level_213)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // the battery, the hatch, robot off, robot on
    fw::Ref<fw::Node> Obj1, Obj2;                // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1, ParentItem2;  // drag parent, homes
    fw::Vec2 v, v1, v2;                          // defaults of Item, Obj1, Obj2
    bool boolItem = false;


    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void DragObj1();
    void EndDragObj1();
    void DragObj2();
    void EndDragObj2();

private:
    void EndDragDecoy(fw::Node* n, fw::Vec2 def);
};

}  // namespace game
