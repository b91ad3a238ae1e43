// Lv33_Drag: level 33's drag. Item follows the finger; dropped while it touches its target
// (TriggerObj's contact flag) it settles at kPlace, Stone1 gives way to Stone2, Image1 hides,
// it locks and the ending flags rise; 0.8 s later Image2 shows. Dropped anywhere else it goes
// back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv33_Drag : public fw::Component {
    FW_CLASS(Lv33_Drag)
public:
    static constexpr fw::Vec3 kPlace{235, -58, 0};
    static constexpr float kAfterSeconds = 0.8f;

    fw::Ref<fw::Node> Item, Stone1, Stone2, Image1, Image2;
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
