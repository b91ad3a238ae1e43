/*
 * Presents a won level and leads on from it. OnOpen starts a timed sequence of tweens and delayed
 * calls, and OnClose puts back the values that sequence starts from, so the two must stay in step.
 * Both ways out, next level and back to the grid, go through Leave, which fades the screen, closes
 * the popup under the fade and then runs the exit's own step with the game controller. The
 * leaving_ flag lets only one exit run per opening.
 */
#include "screens/WinPopup.h"

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/SectionSettings.h"
#include "core/TaskUtil.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "screens/GamePlay.h"
#include "screens/RateController.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "core/UiUtil.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(WinPopup);

namespace {
// The praise titles, as text ids: "Super Duper", "Very Impressive!", "Amazing !" and
// "Righteous Distress" in English.
const fw::CodeText kTitles[] = {{"win.title.0", "ui/WinPopup:Container/Ribbon/tittleText"},
                                {"win.title.1", "ui/WinPopup:Container/Ribbon/tittleText"},
                                {"win.title.2", "ui/WinPopup:Container/Ribbon/tittleText"},
                                {"win.title.3", "ui/WinPopup:Container/Ribbon/tittleText"}};
}  // namespace

WinPopup::WinPopup() {
    // Stores text ids rather than finished text; OnOpen hands one of them to SetTextOrId.
    for (const auto& t : kTitles) tittleRandoms.push_back(t.id());
}

void WinPopup::Reflect(fw::Reflector& r) {
    r.field("container", container);
    r.field("levelPlay", levelPlay);
    r.field("boardShowLevel", boardShowLevel);
    r.field("tittleText", tittleText);
    r.field("buttonNext", buttonNext);
    r.field("buttonShare", buttonShare);
    r.field("tittleRandoms", tittleRandoms);
    r.handler("OnOpen", &WinPopup::OnOpen);
    r.handler("OnClose", &WinPopup::OnClose);
    r.handler("OnClickNextLevel", &WinPopup::OnClickNextLevel);
    r.handler("OnClickButtonShare", &WinPopup::OnClickButtonShare);
    r.handler("OnClickBackToGrid", &WinPopup::OnClickBackToGrid);
}

void WinPopup::OnOpen() {
    node()->SetActive(true);
    // Leave sets this flag and only opening clears it; without the reset, neither exit would work
    // on the next win.
    leaving_ = false;
    // Next stays locked until the 1 s delay below, although it starts to grow at 0.5 s.
    if (buttonNext) UiUtil::SetInteractable(buttonNext.get(), false);
    fw::Ref<WinPopup> self = this;
    // OnClose leaves both buttons at scale 0; share grows in from 0.25 s and next from 0.5 s. The
    // Ref is tested because the popup may be gone when a delay fires.
    TaskUtil::Delay(this, [self] {
        if (self && self->buttonShare) fw::Tw::Scale(self->buttonShare->node(), 1.f, 0.25f);
    }, 0.25f);
    TaskUtil::Delay(this, [self] {
        if (self && self->buttonNext) fw::Tw::Scale(self->buttonNext->node(), 1.f, 0.25f);
    }, 0.5f);
    TaskUtil::Delay(this, [self] {
        if (self && self->buttonNext) UiUtil::SetInteractable(self->buttonNext.get(), true);
    }, 1.f);
    if (SoundManager::instance) SoundManager::instance->PlayWin();
    // An empty list leaves the label's text as it was.
    if (tittleText && !tittleRandoms.empty())
        UiUtil::SetTextOrId(tittleText.get(),
                            tittleRandoms[fw::Random::Range(0, static_cast<int>(tittleRandoms.size()))]);
    if (container) {
        fw::CanvasGroup* g = container.get();
        fw::Tw::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, 0.5f, container);
    }
    // The level view itself is moved and shrunk to 0.6 of its size, not a copy, so OnClose has to
    // undo both.
    if (levelPlay && boardShowLevel) {
        fw::Tw::Move(levelPlay.get(), boardShowLevel->Position(), 0.5f);
        fw::Tw::Scale(levelPlay.get(), 0.6f, 0.5f);
    }
    if (RateController::instance) {
        fw::Ref<RateController> rc = RateController::instance;
        // This delay is given the rate controller as its owner, unlike the others here, which are
        // given the popup.
        TaskUtil::Delay(rc.get(), [rc] {
            if (rc) rc->CheckRateStatus();
        }, 0.25f);
    }
    TaskUtil::Delay(this, [] {
        if (UIController::instance)
            UIController::ShowCrossAds(UIController::instance->crossAdsWinPopup.get());
    }, 0.1f);
}

void WinPopup::OnClose() {
    if (container) container->alpha = 0;
    if (levelPlay) {
        // Tweens are stopped before the reset; one still running would write over the restored
        // scale and position, and the next level would appear shrunk or off centre.
        fw::Tw::KillTweensOf(levelPlay.get());
        levelPlay->localScale = {1, 1, 1};
        levelPlay->localPosition = {0, 0, 0};
    }
    if (UIController::instance) UIController::HideCrossAds(UIController::instance->crossAdsWinPopup.get());
    if (buttonShare) {
        fw::Tw::KillTweensOf(buttonShare->node());
        // Scale 0 is the starting point for the grow-in of the next opening.
        buttonShare->node()->localScale = {0, 0, 0};
    }
    if (buttonNext) {
        fw::Tw::KillTweensOf(buttonNext->node());
        buttonNext->node()->localScale = {0, 0, 0};
    }
    node()->SetActive(false);
}

void WinPopup::OnClickNextLevel() {
    // Checked here too, so a call that does not come from a press on the button cannot skip the 1
    // s lock.
    if (buttonNext && !UiUtil::IsInteractable(buttonNext.get())) return;
    if (!UIController::instance || leaving_) return;
    Leave([](GameController& gc, UIController* ui) {
        // After the last level play wraps round: level 1 becomes current and is stored, and the
        // grid opens with true, the value the back exit also passes when the last level was won.
        if (gc.currentLevelID == SectionSettings::TotalLevel) {
            gc.currentLevelID = 1;
            gc.DestroyLevel();
            SectionSettings::SetCurrentLevel(1);
            if (ui && ui->selectLevel) ui->selectLevel->OnOpen(true);
            return;
        }
        gc.NextLevel();
        // The id is read after NextLevel has run, so an id of 2 asks for no interstitial and an id
        // of 3 does.
        if (gc.currentLevelID > 2 && Bridge::instance)
            Bridge::instance->ShowInterstitial(InterstitialPosition::NextButtonClick);
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
    });
}

void WinPopup::OnClickBackToGrid() {
    // A request that arrives while the popup is closed is ignored, as is one made after an exit
    // has begun.
    if (!UIController::instance || leaving_ || !node()->ActiveSelf()) return;
    Leave([](GameController& gc, UIController* ui) {
        // Must be read before currentLevelID is overwritten below, or the last level could no
        // longer be recognised.
        const bool finished = gc.currentLevelID == SectionSettings::TotalLevel;
        gc.DestroyLevel();
        gc.currentLevelID = SectionSettings::CurrentLevel();  // stored at the win
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::BackButtonClick);
        if (ui && ui->selectLevel) ui->selectLevel->OnOpen(finished);
    });
}

void WinPopup::Leave(std::function<void(GameController&, UIController*)> then) {
    // Once left the popup is leaving: a second press before the fade covers does nothing.
    leaving_ = true;
    // Greys out Next for the length of the fade; leaving_ is what blocks the back exit.
    if (buttonNext) UiUtil::SetInteractable(buttonNext.get(), false);
    fw::Ref<WinPopup> self = this;
    // Both callers have already tested the instance. The step is moved into the callback because
    // Leave returns before the fade has covered the screen.
    UIController::instance->StartFadeScreen([self, then = std::move(then)] {
        // Closing comes first, so the level view is back at full size and centred before the next
        // level or the grid opens.
        if (self) self->OnClose();
        // Without a game controller the popup still closes, but the exit's step is skipped.
        if (auto* gc = GameController::instance.get()) then(*gc, UIController::instance.get());
    });
}

void WinPopup::OnClickButtonShare() {
    if (GameController::instance) GameController::instance->CapturePose2WhenWin();
}

}  // namespace game
