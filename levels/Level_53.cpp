/*
 * Solves the level on a single button press.
 */
#include "levels/Level_53.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_53);

void Level_53::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.handler("TapBtn", &Level_53::TapBtn);
}

void Level_53::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn}});
}

void Level_53::TapBtn() {
    HideHint();
    // Switched off before the win check, to keep a second press from running it again.
    idiom::SetButton(btn, false);
    idiom::WinCheck();
}

}  // namespace game
