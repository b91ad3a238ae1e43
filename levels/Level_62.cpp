/*
 * Counts presses of one button and, on the press that brings k to kTaps, disables it and runs the
 * win check.
 */
#include "levels/Level_62.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_62);

void Level_62::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.handler("TapButton", &Level_62::TapButton);
}

void Level_62::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn}});
}

void Level_62::TapButton() {
    HideHint();
    ++k;
    idiom::PlayTap();
    // k is already raised here, so the third press compares 3 with 3.
    if (k == kTaps) {
        idiom::SetButton(btn, false);
        idiom::WinCheck();
    }
}

}  // namespace game
