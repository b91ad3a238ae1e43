/*
 * A tap drops the hint, turns the button to a fixed angle and disables it before asking for the
 * win check.
 */
#include "levels/Level_74.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_74);

void Level_74::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.handler("TapBtn", &Level_74::TapBtn);
}

void Level_74::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn}});
}

void Level_74::TapBtn() {
    HideHint();
    // The angle is assigned, not added, so it ends at kTurn whatever it was before.
    if (btn) btn->localEuler = {0, 0, kTurn};
    idiom::SetButton(btn, false);
    idiom::WinCheck();
}

}  // namespace game
