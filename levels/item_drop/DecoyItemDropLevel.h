// DecoyItemDropLevel: the item style with a drag parent and two decoys. `Item` is carried
// under `ParentItem` and goes back under `ParentItem1`; dropped within `radius` of `Pos`
// the item and `Item1` give way to `Item2` and the level is solved, dropped anywhere else
// it goes back with the fail sound. The decoys `Obj1` and `Obj2` are carried the same way
// and always go back with the fail sound (snapped back first, then under their home
// parent, `decoyHome` when the template sets one, else `ParentItem1`). The template gives
// `radius` (world units) where the target's reach is not the common 0.86; a level of this
// rule is one FW_LEVEL line. The decoys' handlers share one body each through a fixed
// index (DragObj1 is DragDecoy(1)).
#pragma once
#include "core/Level.h"

namespace game {

class DecoyItemDropLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // item, target, before and after pictures
    fw::Ref<fw::Node> Obj1, Obj2;                // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Ref<fw::Node> decoyHome;                 // the decoys' home, when not ParentItem1
    float radius;                                // reach of the target, world units
    fw::Vec2 v, v1, v2;                          // defaults of Item, Obj1, Obj2
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    // Decoy 1 (Obj1) or 2 (Obj2): its drag, and its release (always a miss).
    void DragDecoy(int i);
    void EndDragDecoy(int i);

    DecoyItemDropLevel();
};

}  // namespace game
