// Level_300: the last level, a trip to the moon. The rocket, turned to fly while carried,
// brought anywhere near the moon lands there: the astronaut's flag goes up. The balloon is a
// decoy that never gets that high.
#pragma once
#include "core/Level.h"

namespace game {

class Level_300 : public Level {
    FW_CLASS(Level_300)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the rocket, the moon
    fw::Ref<fw::Node> Obj, Obj1;                 // the waiting astronaut, the flag on the moon
    fw::Ref<fw::Node> Item1, ParentItem, ParentItem1;  // decoy balloon, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Item1
    bool boolItem = false;

    // Reach of the moon, world units.
    static constexpr float kRadius = 1.8f;
    // The rocket's local angles while carried, degrees.
    static constexpr float kFlyY = 180.f;
    static constexpr float kFlyZ = 92.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem1();
    void EndDragItem1();
};

}  // namespace game
