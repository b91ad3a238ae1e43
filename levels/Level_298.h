// Level_298: somewhere on the leaf is an ant too small to see. The magnifying glass, carried
// tipped, held over the right spot stays there and shows it; the sunglasses and the torch are
// decoys.
#pragma once
#include "core/Level.h"

namespace game {

class Level_298 : public Level {
    FW_CLASS(Level_298)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the magnifier, the ant's spot, the ant seen
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1, ParentItem2;  // drag parent, decoy homes
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    bool boolItem = false;

    // The magnifier is carried tipped, degrees.
    static constexpr float kCarryAngle = -75.f;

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
