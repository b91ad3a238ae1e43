// Level_226: one tap on the right grave raises the zombie's hand (1 s), and once it is up
// the level is solved; meanwhile the HUD's hint button does not respond. The two other
// graves only play the fail sound and change their picture.
#pragma once
#include "core/Level.h"

namespace fw {
class Button;
}

namespace game {

class Level_226 : public Level {
    FW_CLASS(Level_226)
public:
    fw::Ref<fw::Node> btn;                        // the right grave
    fw::Ref<fw::Node> zoombieHand;                // rises to local y 0
    fw::Ref<fw::Node> btnOther1, btnOther2;       // the other graves
    fw::Ref<fw::Node> objBefore1, objAfter1;      // the first other grave's pictures
    fw::Ref<fw::Node> objBefore2, objAfter2;      // the second other grave's pictures

    // The rise of the hand, seconds.
    static constexpr float kRiseSeconds = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    // A level left while the hand rises gives the HUD its hint button back.
    void OnDestroy() override;

    void Tap();
    void TapOther1();
    void TapOther2();

private:
    // The HUD's hint button (null when the HUD is not there, as in tests).
    static fw::Button* HudHintButton();
    bool rising_ = false;
};

}  // namespace game
