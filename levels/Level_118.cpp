/*
 * Counts taps on the bin; the third starts a routine that swaps the picture and runs the win check
 * after a pause.
 */
#include "levels/Level_118.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_118);

void Level_118::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Recycle", Recycle);
    r.field("Recycle1", Recycle1);
    r.field("audioClip", audioClip);
    r.handler("Tap_Recycle", &Level_118::Tap_Recycle);
}

void Level_118::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Recycle", &Recycle},
                       {"Recycle1", &Recycle1}});
}

void Level_118::Tap_Recycle() {
    idiom::PlayClip(audioClip);
    ++k;
    if (k < 3) {
        idiom::Shake(Recycle, idiom::Escalate(k, {2, 3}));
    } else if (k == 3) {
        idiom::Shake(Recycle, 5);
        // Later taps carry the count past 3, so the routine starts once and taps during the pause
        // only play the clip.
        StartRoutine(DelayLadder());
    }
}

fw::Routine Level_118::DelayLadder() {
    co_await fw::WaitSeconds(kLadderDelay);
    idiom::Replace(Recycle, Recycle1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
