/*
 * Adds a button to TapShakeCountLevel and overrides its Solve step to switch that button off
 * before the win check. Reflect and Validate extend the base versions, so both call them first.
 */
#include "levels/Level_60.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_60);

void Level_60::Reflect(fw::Reflector& r) {
    TapShakeCountLevel::Reflect(r);
    r.field("btn", btn);
}

void Level_60::Validate(fw::ValidationReport& report) const {
    TapShakeCountLevel::Validate(report);
    idiom::Need(report, {{"btn", &btn}});
}

void Level_60::Solve() {
    idiom::SetButton(btn, false);
    idiom::WinCheck();
}

}  // namespace game
