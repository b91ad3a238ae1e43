// Level_107: knock twice on the door, quickly. Two taps less than clickdelay apart solve
// the level; a second tap later than that only starts the count again. The picture
// wobbles and the cabinet door opens and shuts, for nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_107 : public Level {
    FW_CLASS(Level_107)
public:
    fw::Ref<fw::Node> btnDoor, btnPicture, picture;
    fw::Ref<fw::Node> cabinetDoorOpen, cabinetDoorClose;
    fw::ClipPtr tapDoor, audioClip;
    float clicked = 0;        // taps counted
    double clicktime = 0;     // time of the first tap, seconds since start
    float clickdelay = 1.5f;  // longest gap of a double tap, seconds

    // Gap after which the count is dropped, seconds.
    static constexpr float kForgetAfter = 1;

    // The double-tap rule on its own: counts a tap at time now; true when it completes a
    // double tap (the count is then cleared).
    struct DoubleTap {
        float clicked = 0;
        double clicktime = 0;
        bool Tap(double now, float delay);
    };

    Level_107();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override {}

    void TapDoor();
    void TapPicture();
    void TapCabinetDoor(int isOpen);
};

}  // namespace game
