// GameShell: what levels and behaviours may ask of the game around them (the screens, the
// game controller, the ad service), which sit in layers above them. Those layers install
// the calls from their own sources when the program starts (screens/GameController.cpp,
// screens/UIController.cpp, screens/CueTwins.cpp, services/Bridge.cpp); each installed call looks its component
// up when it runs, so a call made while that component does not exist does nothing (or
// answers 0 / null), as in the gallery scenes and in tests without screens.
#pragma once
#include <functional>

namespace fw {
class Button;
}

namespace game {

class GameShell {
public:
    // The level script's win: the win check of the game controller (state None, the win
    // sequence, then the win popup).
    static void CheckWin() { Call(checkWin); }
    // The character win of the game controller.
    static void DoWin() { Call(doWin); }
    // A character's winning reaction has begun (it ends in DoWin a few seconds later).
    static void WinBegun() { Call(winBegun); }
    // The number of the level being played, 1..300; 0 without a game controller.
    static int CurrentLevel() { return currentLevel ? currentLevel() : 0; }
    // Turns the HUD's back, hint and skip buttons on or off.
    static void SetHudButtonsInteractable(bool on) { Call(hudButtonsInteractable, on); }
    // The button that asks for a hint: the HUD hint indicator's own button when it has one,
    // else the HUD's hint button; null without a HUD.
    static fw::Button* HintButton() { return hintButton ? hintButton() : nullptr; }
    // Fades the HUD hint indicator out over seconds (it stays shown, see-through).
    static void FadeOutHintIndicator(float seconds) { Call(fadeOutHintIndicator, seconds); }
    // Plays a rewarded ad and runs onRewarded when it was watched; false (nothing shown)
    // without an ad service.
    static bool ShowRewardedAd(std::function<void()> onRewarded) {
        return showRewardedAd && showRewardedAd(std::move(onRewarded));
    }
    // Reports that the hint of the current level was watched (analytics).
    static void ReportHintWatched() { Call(reportHintWatched); }
    // The visible twins of the fail and tap sounds on the HUD (a cross at the finger, a
    // count of the taps in a row), shown with the sound on or off.
    static void FailCue() { Call(failCue); }
    static void TapCue() { Call(tapCue); }

    // --- installed by the layers above ----------------------------------------------------
    static inline std::function<void()> checkWin;
    static inline std::function<void()> doWin;
    static inline std::function<void()> winBegun;
    static inline std::function<int()> currentLevel;
    static inline std::function<void(bool)> hudButtonsInteractable;
    static inline std::function<fw::Button*()> hintButton;
    static inline std::function<void(float)> fadeOutHintIndicator;
    static inline std::function<bool(std::function<void()>)> showRewardedAd;
    static inline std::function<void()> reportHintWatched;
    static inline std::function<void()> failCue;
    static inline std::function<void()> tapCue;

private:
    template <class F, class... A>
    static void Call(const F& f, A... a) {
        if (f) f(a...);
    }
};

}  // namespace game
