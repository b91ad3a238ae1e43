// UIController: knows the screens and supplies the shared screen state and the fades: the
// screen fade used for every screen switch (0.5 s covering with InBack, the switch, 0.5 s
// uncovering with OutBack), the popup dimmer, and the white strip behind the banner. The
// screens open and close one another; this class only offers the fades and the state.
#pragma once
#include <functional>

#include "core/Callback.h"
#include "core/Flags.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/GamePlay.h"
#include "screens/Home.h"
#include "screens/SelectLevel.h"
#include "screens/WinPopup.h"

namespace game {

class UIController : public fw::Component, public flags::UIController {
    FW_CLASS(UIController)
public:
    // The single screen controller (a second one leaves the first in place).
    static inline fw::Ref<UIController> instance;

    fw::Ref<Home> home;
    fw::Ref<GamePlay> gamePlay;
    fw::Ref<SelectLevel> selectLevel;
    fw::Ref<WinPopup> winPopup;
    fw::Ref<fw::Node> hintObj;           // HUD hint indicator (skeletal graphic)
    fw::Ref<fw::Node> crossAdsHome;      // cross-promotion holder of the home screen
    fw::Ref<fw::Node> crossAdsWinPopup;  // cross-promotion holder of the win popup
    fw::Ref<fw::Image> panelPopup;       // popup dimmer
    fw::Ref<fw::Image> fadeScreen;       // screen fade
    fw::Ref<fw::RectTransform> whiteBottomImage;  // strip behind the banner

    void Reflect(fw::Reflector& r) override;
    void Awake() override;

    // Screen fade: cover (0.5 s), run callback, uncover (0.5 s).
    void StartFadeScreen(Callback callback);
    // Uncovers the screen (0.5 s, OutBack), then hides the fade image.
    void EndFadeScreen();
    // Shows the popup dimmer with a 0.2 s fade-in to 190/255.
    void FadeInPanel();
    // Fades the dimmer out over 0.2 s, then hides it.
    void FadeOutPanel();
    // Timed routine: fades image in from 0 to 190/255 over time seconds, then callback.
    fw::Routine FadeIn(fw::Image* image, float time, Callback callback);
    // Timed routine: fades image from its opacity to 0 over time seconds, then onComplete.
    fw::Routine FadeOut(fw::Image* image, float time, std::function<void()> onComplete);
    // Show / hide the white strip behind the banner.
    void ShowWhiteImage();
    void HideWhiteImage();
    // Height of the white strip (canvas units), keeping its anchors.
    void ChangeWhiteImageSizeForIphoneX(float bottomSize);

    // Fades the hint indicator's picture to alpha over seconds; then shows (show = true) or
    // hides (show = false) its node, or leaves it (keep = true).
    void FadeHintObj(float alpha, float seconds, bool show, bool keep = false);
    // Cross-promotion holders (placeholders until the widget exists): show or hide.
    static void ShowCrossAds(fw::Node* holder);
    static void HideCrossAds(fw::Node* holder);

    // Opacity a dimmer fade-in ends at.
    static constexpr float kPanelAlpha = 190.f / 255.f;
};

}  // namespace game
