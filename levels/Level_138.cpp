/*
 * Counts taps in k and ends the level on the last one that counts.
 */
#include "levels/Level_138.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_138);

void Level_138::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Image", Image);
    r.field("Sum", Sum);
    r.handler("TapScrew", &Level_138::TapScrew);
}

void Level_138::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Image", &Image},
                       {"Sum", &Sum}});
}

void Level_138::TapScrew() {
    // Stands before the count and the sound, so k stops at 3 and a fourth tap is silent and cannot
    // win again.
    if (k >= kTaps) return;
    ++k;
    idiom::PlayTap();
    if (k == kTaps) {
        idiom::Replace(Image, Sum);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
