// Lv29_Drag: level 29's carton. Obj follows the finger; dropped while it touches its target
// (TriggerObj's contact flag) it is set down at kPlace and swapped for its pouring picture
// (Obj hidden, Obj1 shown, Obj2 hidden), it locks and the ending flags rise; 1.2 s later
// Glass1 gives way to Glass2 and Oth1 to Oth2. Dropped anywhere else it goes back with the
// fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv29_Drag : public fw::Component {
    FW_CLASS(Lv29_Drag)
public:
    static constexpr fw::Vec3 kPlace{235, -58, 0};
    static constexpr float kAfterSeconds = 1.2f;

    fw::Ref<fw::Node> Obj, Obj1, Obj2, Glass1, Glass2, Oth1, Oth2;
    fw::Ref<fw::RectTransform> rect;   // kept: Obj's UI rectangle
    fw::Vec2 v;                        // kept: Obj's local position at start

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();

private:
    fw::Routine DelayItem();
    bool _boolItem = false;            // locked
};

}  // namespace game
