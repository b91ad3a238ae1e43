/*
 * Runs the home screen: opening it shows the progress, starts the menu music and puts the settings
 * panel in its closed place, and Play switches to the current level under the screen fade. Two
 * flags steer the panel: isShowSetting decides which way the next press moves it, and zooming
 * drops presses while it slides. The switch pictures are drawn from SectionSettings after each
 * toggle, not from a copy kept here.
 */
#include "screens/Home.h"

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/SectionSettings.h"
#include "core/TaskUtil.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/ui/Label.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "screens/GamePlay.h"
#include "screens/UIController.h"
#include "core/UiUtil.h"

namespace game {

FW_REGISTER(Home);

namespace {
const fw::CodeText kProgress{"home.progress", "ui/Home:Progress/Label"};  // "12 / 300"
}  // namespace

void Home::Reflect(fw::Reflector& r) {
    r.field("zoomInPos", zoomInPos);
    r.field("zoomOutPos", zoomOutPos);
    r.field("settingSliderTrans", settingSliderTrans);
    r.field("musicImage", musicImage);
    r.field("musicEnableSprite", musicEnableSprite);
    r.field("musicDisableSprite", musicDisableSprite);
    r.field("soundImage", soundImage);
    r.field("soundEnableSprite", soundEnableSprite);
    r.field("soundDisableSprite", soundDisableSprite);
    r.field("musicOffMark", musicOffMark);
    r.field("soundOffMark", soundOffMark);
    r.field("progressText", progressText);
    r.field("isShowSetting", isShowSetting);
    r.field("zooming", zooming);
    r.handler("OnOpen", &Home::OnOpen);
    r.handler("OnClose", &Home::OnClose);
    r.handler("OnClickBtnPlay", &Home::OnClickBtnPlay);
    r.handler("OnClickBtnSetting", &Home::OnClickBtnSetting);
    r.handler("OnClickBtnMusic", &Home::OnClickBtnMusic);
    r.handler("OnClickBtnSound", &Home::OnClickBtnSound);
    r.handler("ResetZoomSetting", &Home::ResetZoomSetting);
}

void Home::Start() {
    // OnOpen does not refresh the switches, so they are drawn here and after each press; code that
    // changes the settings elsewhere has to call these two itself.
    UpdateMusicState();
    UpdateSoundState();
    UIController::currentState = UIController::State::None;
    OnOpen();
}

void Home::OnOpen() {
    node()->SetActive(true);
    if (progressText)
        progressText->SetTextId(kProgress.id(), {{"n", std::to_string(SectionSettings::PassedLevels())},
                                                 {"total", std::to_string(SectionSettings::TotalLevel)}});
    if (SoundManager::instance) SoundManager::instance->PlayMusicMainMenu();
    TaskUtil::Delay(this, [] {
        if (UIController::instance) UIController::ShowCrossAds(UIController::instance->crossAdsHome.get());
    }, 0.25f);
    UIController::currentState = UIController::State::None;
    // Also clears zooming, which would otherwise block the settings button if a slide had been cut
    // short.
    ResetZoomSetting();
}

void Home::OnClose() {
    if (SoundManager::instance) SoundManager::instance->StopMusicMainMenu();
    if (UIController::instance) UIController::HideCrossAds(UIController::instance->crossAdsHome.get());
    node()->SetActive(false);
}

void Home::OnClickBtnPlay() {
    auto* ui = UIController::instance.get();
    if (!ui) return;
    fw::Ref<Home> self = this;
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        auto* sm = SoundManager::instance.get();
        // OnClose already stops this music; the second call covers the case where Home is gone and
        // OnClose was skipped.
        if (sm) sm->StopMusicMainMenu();
        auto* ui = UIController::instance.get();
        // Opened before the level loads, so the state is already Play when LoadLevel runs.
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        if (auto* gc = GameController::instance.get()) gc->LoadLevel(gc->currentLevelID);
        if (sm) sm->PlayMusicGamePlay();
    });
}

void Home::OnClickBtnSetting() {
    // A press during a slide is dropped, so two tweens cannot pull the panel towards different
    // heights.
    if (zooming) return;
    auto* sm = SoundManager::instance.get();
    if (isShowSetting) {
        ZoomInSetting();
        if (sm) sm->PlayAudioClip(sm->settingClose);
    } else {
        ZoomOutSetting();
        if (sm) sm->PlayAudioClip(sm->settingOpen);
    }
}

// Despite the name nothing is scaled: "out" slides the panel to its open place and "in" to its
// closed one.
void Home::ZoomOutSetting() { SlideSetting(true, zoomOutPos.get()); }

void Home::ZoomInSetting() { SlideSetting(false, zoomInPos.get()); }

void Home::SlideSetting(bool open, fw::Node* to) {
    isShowSetting = open;
    zooming = true;
    // No tween will run here, so no OnComplete would clear zooming and the settings button would
    // stay blocked. isShowSetting keeps its new value.
    if (!settingSliderTrans || !to) {
        zooming = false;
        return;
    }
    fw::Ref<Home> self = this;
    // Moves y alone, so the panel keeps its x, while ResetZoomSetting copies the whole position.
    fw::Tw::MoveY(settingSliderTrans.get(), to->Position().y, kSlideSeconds)
        ->OnComplete([self] {
            if (self) self->zooming = false;
        });
}

void Home::ResetZoomSetting() {
    if (settingSliderTrans && zoomInPos) {
        // The tween must go first, or a slide still running would move the panel away again after
        // it has been placed.
        fw::Tw::KillTweensOf(settingSliderTrans.get());
        settingSliderTrans->SetPosition(zoomInPos->Position());
    }
    // Outside the test above, so the flags are reset even when the panel or its resting place is
    // not set.
    isShowSetting = false;
    zooming = false;
}

void Home::OnClickBtnMusic() {
    if (auto* sm = SoundManager::instance.get()) {
        sm->SetMusicEnable(!sm->MusicEnable());
        // Has to follow SetMusicEnable, because it reads the setting again to choose the picture.
        UpdateMusicState();
        sm->UpdateMusicBG();
    }
}

void Home::OnClickBtnSound() {
    if (auto* sm = SoundManager::instance.get()) {
        sm->SetSoundEnable(!sm->SoundEnable());
        UpdateSoundState();
    }
}

void Home::UpdateMusicState() {
    const bool on = SectionSettings::MusicEnable();
    if (musicImage) UiUtil::SetSprite(musicImage.get(), on ? musicEnableSprite : musicDisableSprite);
    // The mark means "off", so it is active exactly when the setting is not.
    if (musicOffMark) musicOffMark->SetActive(!on);
}

void Home::UpdateSoundState() {
    const bool on = SectionSettings::SoundEnable();
    if (soundImage) UiUtil::SetSprite(soundImage.get(), on ? soundEnableSprite : soundDisableSprite);
    if (soundOffMark) soundOffMark->SetActive(!on);
}

}  // namespace game
