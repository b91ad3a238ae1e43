/*
 * Counts taps in k and, at the third, swaps the pictures and runs the win check.
 */
#include "levels/Level_138.h"

#include "levels/LevelScript.h"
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
    // The count stops at kTaps, so a fourth tap makes no sound and cannot win again.
    if (k >= kTaps) return;
    ++k;
    script::PlayTap();
    if (k == kTaps) {
        script::Replace(Image, Sum);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
