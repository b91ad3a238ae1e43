// Level_212: a locked treasure chest. The old key dropped on the padlock opens it; the hammer
// and the hook are decoys.
#pragma once
#include "core/Level.h"

namespace game {

class Level_212 : public Level {
    FW_CLASS(Level_212)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // key, padlock, lid shut, chest open
    fw::Ref<fw::Node> Obj1, Obj2;                // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v, v1, v2;                          // defaults of Item, Obj1, Obj2
    bool boolItem = false;

    // Reach of the padlock, world units.
    static constexpr float kRadius = 0.68f;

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
