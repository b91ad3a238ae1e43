/*
 * Swaps a closed door for an open one on a single tap and runs the win check in the same call.
 */
#include "levels/Level_123.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_123);

void Level_123::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btnDoorGame", btnDoorGame);
    r.field("doorGameOpen", doorGameOpen);
    r.handler("TapDoorGame", &Level_123::TapDoorGame);
}

void Level_123::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btnDoorGame", &btnDoorGame},
                       {"doorGameOpen", &doorGameOpen}});
}

void Level_123::TapDoorGame() {
    idiom::PlayTap();
    if (IsHintShown()) HideHint();
    // Comes before the swap, so the win check runs with the button already off and hidden.
    idiom::SetButton(btnDoorGame, false);
    idiom::Hide(btnDoorGame);
    idiom::Show(doorGameOpen);
    idiom::WinCheck();
}

}  // namespace game
