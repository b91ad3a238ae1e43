// Level_127: three buttons. The green one lifts mainMC by 97 units and, once it is up,
// solves the level. The red and the yellow ones send supportMC up to the same height and
// back down again. Every button works once and then shows its pressed picture.
#pragma once
#include "core/Level.h"

namespace game {

class Level_127 : public Level {
    FW_CLASS(Level_127)
public:
    fw::Ref<fw::Node> btnGreen, btnRed, btnYellow;
    fw::Sprite greenClicked, redClicked, yellowClicked;   // pressed pictures
    fw::Ref<fw::Node> mainMC, supportMC;                  // the lifted ones (siblings)
    fw::ClipPtr audioClip, audioClip1;                    // decoy lift, main lift

    // The lift, parent units, and each way of it, seconds.
    static constexpr float kLift = 97;
    static constexpr float kLiftSeconds = 0.75f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapGreenBtn();
    void TapRedBtn();
    void TapYellowBtn();

private:
    void Decoy(fw::Node* btn, const fw::Sprite& clicked);
};

}  // namespace game
