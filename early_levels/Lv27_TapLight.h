// Lv27_TapLight: level 27's siren. The first tap on it switches on both lights (LightRed,
// LightBlue), hides Effect and raises the character flags (no tick); half a second later Obj
// starts its one-second drive to kDriveTo, and 0.6 s after it set off Water shows. The
// yellow light only toggles on and off with each tap.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Lv27_TapLight : public fw::Component {
    FW_CLASS(Lv27_TapLight)
public:
    // Where Obj drives to, local units, and the timing of the drive, seconds.
    static constexpr fw::Vec3 kDriveTo{-224, 10, 0};
    static constexpr float kDriveDelay = 0.5f;
    static constexpr float kDriveSeconds = 1;
    static constexpr float kWaterDelay = 0.6f;

    fw::Ref<fw::Node> LightRed, LightBlue, Water, Obj, Yellow1, Yellow2, Effect;
    fw::Ref<fw::RectTransform> rect;   // kept: Obj's UI rectangle
    int k = 0;                         // siren taps
    int k1 = 0;                        // yellow light taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapLight();
    void TapYellow();

private:
    fw::Routine DelayDrive();
};

}  // namespace game
