// Lv26_Swipe: level 26's swipe. The first swipe up or down that Swipes reports sends Tam to
// its top or bottom stop at once, hides Effect and raises the ending flags; 1 s later Obj1
// gives way to Obj2. It acts once.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv26_Swipe : public fw::Component {
    FW_CLASS(Lv26_Swipe)
public:
    // Tam's two stops, local units; seconds before Obj1 gives way to Obj2.
    static constexpr fw::Vec3 kTop{176, 475, 0};
    static constexpr fw::Vec3 kBottom{176, 135, 0};
    static constexpr float kAfterSeconds = 1;

    fw::Ref<fw::Node> Tam, Obj1, Obj2, Effect;
    fw::Ref<fw::RectTransform> rect;   // kept: Tam's UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // It waits for a swipe up or down, once.
    fw::FrameNeed WantsFrame() const override;

private:
    fw::Routine DelayItem();
    bool _boolItem = false;            // done
};

}  // namespace game
