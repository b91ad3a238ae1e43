// InterstitialPosition: the places in the flow where an interstitial may be shown. The
// service bridge keeps one flag per place (BackToMainMenu has none and never asks).
#pragma once
#include <cstdint>
#include <string>

namespace game {

enum class InterstitialPosition : std::int32_t {
    LoadLevel = 0,
    NextButtonClick = 1,
    ShowWinPopup = 2,
    BackButtonClick = 3,
    BackToMainMenu = 4,
};

// The enumerator's name ("NextButtonClick"); a value outside the list gives its number.
std::string InterstitialPositionName(InterstitialPosition position);

}  // namespace game
