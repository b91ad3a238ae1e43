// Level_267: a dragon lands by the castle and the prince's hands are empty. The dagger, carried
// tipped, dropped in his hand stays there and the dragon takes fright; the spoon is a decoy.
#pragma once
#include "core/Level.h"

namespace game {

class Level_267 : public Level {
    FW_CLASS(Level_267)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the dagger, the prince's hand, the gleam
    fw::Ref<fw::Node> Item1, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Item1
    bool boolItem = false;

    // The dagger is carried tipped, degrees.
    static constexpr float kCarryAngle = 75.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem1();
    void EndDragItem1();
};

}  // namespace game
