/*
 * Counts pulls up to kTaps; the last one swaps the cord and asks for the win.
 */
#include "levels/Level_146.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_146);

void Level_146::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.handler("TapCord", &Level_146::TapCord);
}

void Level_146::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1}});
}

void Level_146::TapCord() {
    // Stops k at 2, so the swap and the win check cannot run twice. The hint stays up after the
    // first pull.
    if (k >= kTaps) return;
    ++k;
    idiom::PlayTap();
    if (k == kTaps) {
        idiom::Replace(Cord, Cord1);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
