/*
 * Runs the screen, dimmer and hint fades, and holds the references through which other code
 * reaches the screens. Static initialisation installs callbacks in GameShell and Bridge, so those
 * can drive the HUD and the banner strip without including the screens; until Awake sets the
 * shared instance, the callbacks have no effect. A screen switch passes through StartFadeScreen,
 * whose tween ends by starting EndFadeScreen and then running the caller's switch. The popup
 * dimmer uses routines stepped once per frame instead.
 */
#include "screens/UIController.h"

#include "core/GameShell.h"
#include "core/UiUtil.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/GamePlay.h"
#include "screens/Home.h"
#include "screens/SelectLevel.h"
#include "screens/WinPopup.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(UIController);

namespace {
// What levels and behaviours ask of the HUD (core/GameShell.h).
const bool g_shellCalls = [] {
    // The controller is looked up at each call, so installing these callbacks before one exists is
    // fine.
    GameShell::hudButtonsInteractable = [](bool on) {
        UIController* ui = UIController::instance.get();
        if (!ui || !ui->gamePlay) return;
        GamePlay* hud = ui->gamePlay.get();
        UiUtil::SetInteractable(hud->btnBack.get(), on);
        UiUtil::SetInteractable(hud->btnHint.get(), on);
        UiUtil::SetInteractable(hud->btnSkip.get(), on);
    };
    // A Button on the hint indicator's own node wins; the HUD's hint button is the fallback.
    // Callers must expect null.
    GameShell::hintButton = []() -> fw::Button* {
        UIController* ui = UIController::instance.get();
        if (!ui) return nullptr;
        if (ui->hintObj)
            if (auto* b = ui->hintObj->GetComponent<fw::Button>()) return b;
        if (ui->gamePlay) return ui->gamePlay->btnHint.get();
        return nullptr;
    };
    // With show false and keep left at its default, the node is switched off once the fade ends.
    GameShell::fadeOutHintIndicator = [](float seconds) {
        if (UIController* ui = UIController::instance.get()) ui->FadeHintObj(0, seconds, false);
    };
    Bridge::bannerBacking = [](bool shown) {
        UIController* ui = UIController::instance.get();
        if (!ui) return;
        if (shown) ui->ShowWhiteImage();
        else ui->HideWhiteImage();
    };
    return true;
}();
}  // namespace

void UIController::Reflect(fw::Reflector& r) {
    r.field("home", home);
    r.field("gamePlay", gamePlay);
    r.field("selectLevel", selectLevel);
    r.field("winPopup", winPopup);
    r.field("hintObj", hintObj);
    r.field("crossAdsHome", crossAdsHome);
    r.field("crossAdsWinPopup", crossAdsWinPopup);
    r.field("panelPopup", panelPopup);
    r.field("fadeScreen", fadeScreen);
    r.field("whiteBottomImage", whiteBottomImage);
    r.handler("FadeInPanel", &UIController::FadeInPanel);
    r.handler("FadeOutPanel", &UIController::FadeOutPanel);
    r.handler("EndFadeScreen", &UIController::EndFadeScreen);
    r.handler("ShowWhiteImage", &UIController::ShowWhiteImage);
    r.handler("HideWhiteImage", &UIController::HideWhiteImage);
    r.handler("ChangeWhiteImageSizeForIphoneX", &UIController::ChangeWhiteImageSizeForIphoneX);
}

void UIController::Awake() {
    // A second controller leaves here before it can replace the shared instance.
    if (instance && instance.get() != this) return;
    instance = this;
    currentState = State::None;
    // The target frame rate of 60 is the front-end's: both of its clocks run 60 frames a second.
}

void UIController::StartFadeScreen(Callback callback) {
    // Without a fade image the switch runs at once, inside this call; otherwise it runs about 0.5
    // s later. Callers must cope with both.
    if (!fadeScreen) {
        callback();
        return;
    }
    fw::Image* img = fadeScreen.get();
    // EndFadeScreen leaves the node inactive, so it has to be switched on before each fade.
    img->node()->SetActive(true);
    fw::Ref<UIController> self = this;
    fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 1.f, 0.5f,
               fadeScreen)
        ->SetEase(fw::Ease::InBack)
        ->OnComplete([self, callback] {
            // The uncovering tween is started first, but callback runs in this same completion,
            // with the image still covering, so the switch is not seen. The callback runs even if
            // the controller has gone.
            if (self) self->EndFadeScreen();
            callback();
        });
}

void UIController::EndFadeScreen() {
    if (!fadeScreen) return;
    fw::Image* img = fadeScreen.get();
    fw::Ref<fw::Image> ref = fadeScreen;
    fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0.f, 0.5f,
               fadeScreen)
        ->SetEase(fw::Ease::OutBack)
        ->OnComplete([ref] {
            if (ref) ref->node()->SetActive(false);
        });
}

void UIController::FadeInPanel() {
    if (!panelPopup) return;
    panelPopup->node()->SetActive(true);
    // The routine belongs to this controller, not to the panel it fades.
    StartRoutine(FadeIn(panelPopup.get(), 0.2f, nullptr));
}

void UIController::FadeOutPanel() {
    if (!panelPopup) return;
    fw::Ref<fw::Image> ref = panelPopup;
    StartRoutine(FadeOut(panelPopup.get(), 0.2f, [ref] {
        if (ref) ref->node()->SetActive(false);
    }));
}

fw::Routine UIController::FadeIn(fw::Image* image, float time, Callback callback) {
    fw::Ref<fw::Image> ref = image;
    if (!ref) co_return;
    const fw::Color c = image->color;
    const float target = kPanelAlpha;
    float t = 0;
    while (t < time) {
        // The image can be destroyed while the routine waits for a frame, so the Ref is tested
        // again on each pass.
        if (!ref) co_return;
        fw::Color k = c;
        // Linear ramp: 0.05 s into a 0.2 s fade gives 0.25 of 190/255, about 0.19. The other
        // colour channels keep their starting values.
        k.a = target * (t / time);
        ref->color = k;
        co_await fw::NextFrame{};
        t += fw::Time::deltaTime;
    }
    if (!ref) co_return;
    // The loop ends without writing the final value, so it is set exactly here. A time of 0 skips
    // the loop, and its division, and lands here directly.
    ref->color.a = target;
    callback();
}

fw::Routine UIController::FadeOut(fw::Image* image, float time, std::function<void()> onComplete) {
    fw::Ref<fw::Image> ref = image;
    if (!ref) co_return;
    // Starts from the current opacity, so a half-faded image does not jump to full first.
    const float a0 = image->color.a;
    float p = 0;
    while (true) {
        if (!ref) co_return;
        ref->color.a = a0 + (0 - a0) * p;
        co_await fw::NextFrame{};
        // A time of 0 or less finishes after one frame instead of dividing by zero.
        p += time > 0 ? fw::Time::deltaTime / time : 1.f;
        if (p >= 1) {
            if (onComplete) onComplete();
            co_return;
        }
    }
}

void UIController::ShowWhiteImage() {
    if (whiteBottomImage) whiteBottomImage->node()->SetActive(true);
}

void UIController::HideWhiteImage() {
    if (whiteBottomImage) whiteBottomImage->node()->SetActive(false);
}

void UIController::ChangeWhiteImageSizeForIphoneX(float bottomSize) {
    if (!whiteBottomImage) return;
    fw::Vec2 s = whiteBottomImage->Size();
    // Only the height changes; the current width is passed back in.
    whiteBottomImage->SetSize({s.x, bottomSize});
}

void UIController::FadeHintObj(float alpha, float seconds, bool show, bool keep) {
    if (!hintObj) return;
    fw::Ref<fw::Node> n = hintObj;
    UiUtil::FadeGraphic(hintObj.get(), alpha, seconds, [n, show, keep] {
        // The fade may outlast the node, hence the Ref. With keep set, the node's active state is
        // left alone whatever show says.
        if (n && !keep) n->SetActive(show);
    });
}

void UIController::ShowCrossAds(fw::Node* holder) {
    if (holder) holder->SetActive(true);
}

void UIController::HideCrossAds(fw::Node* holder) {
    if (holder) holder->SetActive(false);
}

}  // namespace game
