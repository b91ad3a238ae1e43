/*
 * Counts taps in k, with one step on the way and the win at the end.
 */
#include "levels/Level_139.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_139);

void Level_139::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Water", Water);
    r.field("audioClip", audioClip);
    r.handler("TapWater", &Level_139::TapWater);
}

void Level_139::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Water", &Water}});
}

void Level_139::TapWater() {
    if (k >= kTaps) return;
    ++k;
    idiom::PlayClip(audioClip);
    // This step is fixed at the second tap and does not follow kTaps if that is changed.
    if (k == 2) idiom::Show(Water);
    if (k == kTaps) {
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
