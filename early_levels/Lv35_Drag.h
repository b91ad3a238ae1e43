// Lv35_Drag: level 35's stopper. Item follows the finger; dropped while it touches its target
// (TriggerObj's contact flag) it stays there, Water_1 gives way to Water_2 and it locks; a
// second later ParentWater shows, Water_2, Door1 and Nc1 hide, Nc2 shows and the ending flags
// rise. Dropped anywhere else it goes back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv35_Drag : public fw::Component {
    FW_CLASS(Lv35_Drag)
public:
    static constexpr float kAfterSeconds = 1;

    fw::Ref<fw::Node> Item, Water_1, Water_2, ParentWater, Door1, Nc1, Nc2;
    fw::Ref<fw::RectTransform> rect;   // kept: Item's UI rectangle
    fw::Vec2 v;                        // kept: Item's local position at start

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();

private:
    fw::Routine DelayItem();
    bool _boolItem = false;            // locked
};

}  // namespace game
