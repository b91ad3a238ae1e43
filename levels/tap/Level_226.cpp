// Level_226: one tap on the right grave raises the zombie's hand (1 s), and once it is up
// the level is solved; meanwhile the HUD's hint button does not respond. The two other
// graves only play the fail sound and change their picture.
#include "core/GameShell.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

namespace fw {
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

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("zoombieHand", zoombieHand);
        r.field("btnOther1", btnOther1);
        r.field("btnOther2", btnOther2);
        r.field("objBefore1", objBefore1);
        r.field("objAfter1", objAfter1);
        r.field("objBefore2", objBefore2);
        r.field("objAfter2", objAfter2);
        r.handler("Tap", &Level_226::Tap);
        r.handler("TapOther1", &Level_226::TapOther1);
        r.handler("TapOther2", &Level_226::TapOther2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"zoombieHand", &zoombieHand},
                           {"btnOther1", &btnOther1},
                           {"btnOther2", &btnOther2},
                           {"objBefore1", &objBefore1},
                           {"objAfter1", &objAfter1},
                           {"objBefore2", &objBefore2},
                           {"objAfter2", &objAfter2}});
    }

    // A level left while the hand rises gives the HUD its hint button back.
    void OnDestroy() override {
        if (!rising_) return;
        rising_ = false;
        if (fw::Button* hud = HudHintButton()) hud->interactable = true;
    }

    void Tap() {
        idiom::SetTappable(btn, false);
        HideHint();
        fw::Ref<fw::Button> hud = HudHintButton();
        if (hud) hud->interactable = false;
        if (!zoombieHand) return;
        rising_ = true;
        fw::Tw::LocalMoveY(zoombieHand, 0, kRiseSeconds)->OnComplete([this, hud] {
            rising_ = false;
            if (hud) hud->interactable = true;
            idiom::WinCheck();
        });
    }

    void TapOther1() {
        idiom::SetTappable(btnOther1, false);
        idiom::PlayFail();
        idiom::Replace(objBefore1, objAfter1);
    }

    void TapOther2() {
        idiom::SetTappable(btnOther2, false);
        idiom::PlayFail();
        idiom::Replace(objBefore2, objAfter2);
    }

private:
    // The HUD's hint button (null when the HUD is not there, as in tests).
    static fw::Button* HudHintButton() { return GameShell::HintButton(); }

    bool rising_ = false;
};

FW_REGISTER(Level_226);

}  // namespace game
