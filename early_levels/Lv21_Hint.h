// Lv21_Hint: level 21's bouncing pointer: from when it is first enabled, its node moves to
// Pos over t seconds and back again, for ever.
#pragma once
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv21_Hint : public fw::Component {
    FW_CLASS(Lv21_Hint)
public:
    fw::Vec2 Pos;                      // the far end of the bounce, local units
    float t = 0.5f;                    // seconds of one way
    fw::Ref<fw::RectTransform> rect;   // kept: own UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

private:
    fw::TweenHandle bounce_;
};

}  // namespace game
