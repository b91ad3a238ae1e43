/*
 * Counts presses of one button; the press that reaches kLastTap disables it, swaps Speed1 for
 * Speed2 and runs the win check.
 */
#include "levels/Level_61.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_61);

void Level_61::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("Speed1", Speed1);
    r.field("Speed2", Speed2);
    r.handler("TapButton", &Level_61::TapButton);
}

void Level_61::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"Speed1", &Speed1},
                       {"Speed2", &Speed2}});
}

void Level_61::TapButton() {
    HideHint();
    idiom::PlayTap();
    // The old count is compared, so the four presses see 0, 1, 2 and 3, and only the last matches.
    if (k++ == kLastTap) {
        idiom::SetButton(btn, false);
        idiom::Replace(Speed1, Speed2);
        idiom::WinCheck();
    }
}

}  // namespace game
