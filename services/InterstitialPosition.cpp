/*
 * Turns a position into text through a switch that returns from each listed case.
 */
#include "services/InterstitialPosition.h"

namespace game {

std::string InterstitialPositionName(InterstitialPosition position) {
    switch (position) {
        case InterstitialPosition::LoadLevel: return "LoadLevel";
        case InterstitialPosition::NextButtonClick: return "NextButtonClick";
        case InterstitialPosition::ShowWinPopup: return "ShowWinPopup";
        case InterstitialPosition::BackButtonClick: return "BackButtonClick";
        case InterstitialPosition::BackToMainMenu: return "BackToMainMenu";
    }
    // Reached only by a value cast from outside the list; 7, for example, gives "7".
    return std::to_string(static_cast<std::int32_t>(position));
}

}  // namespace game
