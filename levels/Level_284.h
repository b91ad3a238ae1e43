// Level_284: the phone's battery is empty. The charger plug brought near the phone (a generous
// reach) plugs in and the empty-battery sign goes; the headphones are a decoy.
#pragma once
#include "core/Level.h"

namespace game {

class Level_284 : public Level {
    FW_CLASS(Level_284)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, nc;      // the plug, the phone, plugged in, empty sign
    fw::Ref<fw::Node> Item2, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v2;                              // defaults of Item and Item2
    bool boolItem = false;

    // Reach of the phone, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragItem2();
    void EndDragItem2();
};

}  // namespace game
