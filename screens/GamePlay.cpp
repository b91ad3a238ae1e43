/*
 * Handles the presses on the in-level HUD. A press is ignored while the shared screen state is
 * None; otherwise back goes through the screen fade, and skip and hint go through a rewarded
 * video, with the real work done in the callback. The callbacks hold the HUD through fw::Ref and
 * test it before use, since it may be gone by the time they run.
 */
#include "screens/GamePlay.h"

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/Level.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(GamePlay);

void GamePlay::Reflect(fw::Reflector& r) {
    r.field("levelName", levelName);
    r.field("levelNameForCapture", levelNameForCapture);
    r.field("btnBack", btnBack);
    r.field("btnSkip", btnSkip);
    r.field("btnHint", btnHint);
    r.handler("OnOpen", &GamePlay::OnOpen);
    r.handler("OnClose", &GamePlay::OnClose);
    r.handler("OnClickSelectLevel", &GamePlay::OnClickSelectLevel);
    r.handler("OnClickSkipLevel", &GamePlay::OnClickSkipLevel);
    r.handler("OnClickWatchHintVideo", &GamePlay::OnClickWatchHintVideo);
}

void GamePlay::Start() { flags::GamePlay::ClearAtStart(); }

void GamePlay::OnOpen() {
    node()->SetActive(true);
    UIController::currentState = UIController::State::Play;
}

void GamePlay::OnClose() {
    node()->SetActive(false);
    UIController::currentState = UIController::State::None;
}

void GamePlay::OnClickSelectLevel() {
    if (UIController::currentState == UIController::State::None) return;
    auto* ui = UIController::instance.get();
    if (!ui) return;
    fw::Ref<GamePlay> self = this;
    ui->StartFadeScreen([self] {
        // Looked up again rather than captured, so the callback does not depend on a pointer taken
        // before the fade.
        auto* ui = UIController::instance.get();
        if (ui && ui->hintObj) {
            ui->hintObj->SetActive(true);
            ui->FadeHintObj(0, 0.1f, true, true);
        }
        if (GameController::instance) GameController::instance->DestroyLevel();
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::BackButtonClick);
        // Sets the state to None, so further presses on the HUD's buttons do nothing once the grid
        // is up.
        if (self) self->OnClose();
        if (ui && ui->selectLevel) ui->selectLevel->OnOpen(false);
    });
}

void GamePlay::OnClickSkipLevel() {
    if (UIController::currentState == UIController::State::None) return;
    if (!Bridge::instance) return;
    fw::Ref<GamePlay> self = this;
    Bridge::instance->ShowReward([self] {
        if (self) self->SkipReward();
    });
}

void GamePlay::SkipReward() {
    auto* gc = GameController::instance.get();
    if (!gc) return;
    // Stored before loading because Home's Play loads currentLevelID too: after a skip from 12 to
    // 13, both open 13.
    gc->currentLevelID = GameController::AdvanceFrom(gc->currentLevelID);
    gc->LoadLevel(gc->currentLevelID);
}

void GamePlay::OnClickWatchHintVideo() {
    if (UIController::currentState == UIController::State::None) return;
    if (!Bridge::instance) return;
    fw::Ref<GamePlay> self = this;
    Bridge::instance->ShowReward([self] {
        if (self) self->HintReward();
    });
}

void GamePlay::HintReward() {
    if (SoundManager::instance) SoundManager::instance->PlayAudioClip(SoundManager::instance->hintButton);
    if (auto* ui = UIController::instance.get()) ui->FadeHintObj(0, 0.1f, false);
    auto* gc = GameController::instance.get();
    if (!gc) return;
    // Without a level base there is no UseHint to call, so the earned hint is left in a flag for
    // the level to pick up.
    if (!gc->currentLevel || !gc->currentLevelPrefab) _boolHint = true;
    else gc->currentLevel->UseHint();
    // Sent for both kinds of hint; the number comes from the controller, hence the return above
    // when there is none.
    if (Bridge::instance) Bridge::instance->SendEventWatchHintLevel(gc->currentLevelID);
}

}  // namespace game
