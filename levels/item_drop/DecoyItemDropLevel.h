// DecoyItemDropLevel: the item style with a drag parent and two decoys. `Item` is carried
// under `ParentItem` and goes back under `ParentItem1`; dropped within `radius` of `Pos`
// the item and `Item1` give way to `Item2` and the level is solved, dropped anywhere else
// it goes back with the fail sound. The decoys `Obj1` and `Obj2` are carried the same way
// and always go back with the fail sound (snapped back first, then under their home
// parent). Levels of this rule are subclasses that give the class name, set `radius` in
// their constructor where the target's reach is not the common one, and name another home
// for the decoys where they have one.
#pragma once
#include "core/Level.h"

namespace game {

class DecoyItemDropLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // item, target, before and after pictures
    fw::Ref<fw::Node> Obj1, Obj2;                // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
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

protected:
    // Reach of the target, world units.
    float radius;

    DecoyItemDropLevel();

    // The parent the decoys go back under: the item's home parent.
    virtual fw::Node* DecoyHome() const;

private:
    void EndDragDecoy(fw::Node* n, fw::Vec2 def);
};

}  // namespace game
