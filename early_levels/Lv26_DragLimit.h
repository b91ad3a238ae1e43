// Lv26_DragLimit: level 26's up-and-down drag. Obj follows the finger vertically only;
// dropped while this component's node overlaps something tagged "other" it stays there, the
// ending flags rise and 1.3 s later Obj1 gives way to Obj2; dropped anywhere else it goes
// back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv26_DragLimit : public fw::Component {
    FW_CLASS(Lv26_DragLimit)
public:
    static constexpr float kAfterSeconds = 1.3f;

    fw::Ref<fw::Node> Obj, Obj1, Obj2;
    fw::Ref<fw::RectTransform> rect;   // kept: Obj's UI rectangle
    fw::Vec2 v;                        // kept: Obj's local position at start
    bool _bool = false;                // this node overlaps something tagged "other"

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void OnTriggerExit2D(const fw::Contact2D& c) override;

    void DragItem();
    void ExitDragItem();

private:
    fw::Routine DelayItem();
    bool _boolItem = false;            // locked
};

}  // namespace game
