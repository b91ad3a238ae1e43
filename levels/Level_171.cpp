/*
 * A one-tap level: Tap does everything in a single call, and turning the button off is what keeps
 * a second tap from running it again.
 */
#include "levels/Level_171.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_171);

void Level_171::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("candle", candle);
    r.handler("Tap", &Level_171::Tap);
}

void Level_171::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"candle", &candle}});
}

void Level_171::Tap() {
    HideHint();
    idiom::SetButton(btn, false);
    idiom::Hide(candle);
    idiom::WinCheck();
}

}  // namespace game
