/*
 * Turns one correct tap into a timed win and the two wrong taps into a fail sound and a picture
 * change. Tap blocks its own button and the HUD's hint button, starts the hand's tween and leaves
 * the win check to the tween's completion. The rising_ flag marks that span, so OnDestroy knows
 * whether the HUD button still has to be given back.
 */
#include "levels/Level_226.h"

#include "levels/LevelScript.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "screens/GamePlay.h"
#include "screens/UIController.h"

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

// Looks the button up afresh on each call, trying the indicator first and the game screen second.
// Callers must check for null.
fw::Button* Level_226::HudHintButton() {
    UIController* ui = UIController::instance.get();
    if (!ui) return nullptr;
    // The indicator's own button when it has one, else the HUD's hint button beside it.
    if (ui->hintObj)
        if (auto* b = ui->hintObj->GetComponent<fw::Button>()) return b;
    if (ui->gamePlay) return ui->gamePlay->btnHint.get();
    return nullptr;
}

void Level_226::Tap() {
    // Disabled before the tween starts, so that a second tap cannot start the rise again.
    script::SetButton(btn, false);
    HideHint();
    fw::Ref<fw::Button> hud = HudHintButton();
    if (hud) hud->interactable = false;
    if (!zoombieHand) return;
    // From here until the tween completes, OnDestroy is responsible for enabling the HUD button
    // again.
    rising_ = true;
    fw::Tw::LocalMoveY(zoombieHand, 0, kRiseSeconds)->OnComplete([this, hud] {
        // Cleared first, so a later OnDestroy leaves the HUD button alone; hud is tested again
        // because the button may have gone during the rise.
        rising_ = false;
        if (hud) hud->interactable = true;
        idiom::WinCheck();
    });
}

void Level_226::OnDestroy() {
    if (!rising_) return;
    rising_ = false;
    if (fw::Button* hud = HudHintButton()) hud->interactable = true;
}

void Level_226::TapOther1() {
    // Each wrong button works once: it is switched off before its sound and picture change.
    script::SetButton(btnOther1, false);
    script::PlayFail();
    script::Replace(objBefore1, objAfter1);
}

void Level_226::TapOther2() {
    script::SetButton(btnOther2, false);
    script::PlayFail();
    script::Replace(objBefore2, objAfter2);
}

}  // namespace game
