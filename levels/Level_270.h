// Level_270: the campfire is left burning. The extinguisher, carried tipped, set down by the
// flames puts them out and stays there; the hand fan is a decoy.
#pragma once
#include "core/Level.h"

namespace game {

class Level_270 : public Level {
    FW_CLASS(Level_270)
public:
    fw::Ref<fw::Node> Item, Pos, Obj, Item1;     // extinguisher, the fire's spot, flames, smoke
    fw::Ref<fw::Node> Item2, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v2;                              // defaults of Item and Item2
    bool boolItem = false;

    // Reach of the fire, world units.
    static constexpr float kRadius = 1.f;
    // The extinguisher is carried tipped, degrees.
    static constexpr float kCarryAngle = 75.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem2();
    void EndDragItem2();
};

}  // namespace game
