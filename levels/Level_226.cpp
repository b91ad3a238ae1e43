/*
 * A tap starts a tween that raises zoombieHand, and the end of the tween, not the tap, runs the
 * win check. The HUD's hint button outlives the level, so it must be given back after being
 * disabled for the rise: rising_ marks that debt, settled by the tween's completion or by
 * OnDestroy. The two other buttons each work once and have no part in the win.
 */
#include "levels/Level_226.h"

#include "core/GameShell.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

namespace game {

FW_REGISTER(Level_226);

void Level_226::Reflect(fw::Reflector& r) {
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

void Level_226::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"zoombieHand", &zoombieHand},
                       {"btnOther1", &btnOther1},
                       {"btnOther2", &btnOther2},
                       {"objBefore1", &objBefore1},
                       {"objAfter1", &objAfter1},
                       {"objBefore2", &objBefore2},
                       {"objAfter2", &objAfter2}});
}

fw::Button* Level_226::HudHintButton() { return GameShell::HintButton(); }

void Level_226::Tap() {
    idiom::SetButton(btn, false);
    HideHint();
    fw::Ref<fw::Button> hud = HudHintButton();
    if (hud) hud->interactable = false;
    if (!zoombieHand) return;
    rising_ = true;
    // hud is captured as a Ref and tested again, since the button may be gone when the rise ends.
    fw::Tw::LocalMoveY(zoombieHand, 0, kRiseSeconds)->OnComplete([this, hud] {
        rising_ = false;
        if (hud) hud->interactable = true;
        idiom::WinCheck();
    });
}

void Level_226::OnDestroy() {
    // Outside the rise there is nothing to give back, so the button is left as it is.
    if (!rising_) return;
    rising_ = false;
    if (fw::Button* hud = HudHintButton()) hud->interactable = true;
}

void Level_226::TapOther1() {
    idiom::SetButton(btnOther1, false);
    idiom::PlayFail();
    idiom::Replace(objBefore1, objAfter1);
}

void Level_226::TapOther2() {
    idiom::SetButton(btnOther2, false);
    idiom::PlayFail();
    idiom::Replace(objBefore2, objAfter2);
}

}  // namespace game
