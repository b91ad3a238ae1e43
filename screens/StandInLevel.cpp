/*
 * A level that is won by pressing one button, which then runs the usual win sequence of Level.
 */
#include "screens/StandInLevel.h"

#include "platform/scene/Registry.h"
#include "screens/UIController.h"

namespace game {

FW_REGISTER(StandInLevel);

void StandInLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.handler("OnClickSolve", &StandInLevel::OnClickSolve);
}

void StandInLevel::OnClickSolve() {
    // Ignores repeated presses, so one level cannot be won twice.
    if (solved_ || UIController::currentState != UIController::State::Play) return;
    solved_ = true;
    HideHint();
    DOWin();
}

}  // namespace game
