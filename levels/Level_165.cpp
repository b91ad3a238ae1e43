/*
 * The tap count k picks the response: a graded shake below three, the swap and the win at exactly
 * three.
 */
#include "levels/Level_165.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_165);

void Level_165::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("audioClip", audioClip);
    r.handler("TapTrees", &Level_165::TapTrees);
}

void Level_165::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_165::TapTrees() {
    idiom::PlayClip(audioClip);
    ++k;
    if (k < 3) {
        // Only k = 1 and k = 2 get here, one tap for each listed strength; the third tap passes
        // its own 1.5.
        idiom::Shake(Sum, idiom::Escalate(k, {1, 1.2f}));
    } else if (k == 3) {
        idiom::Shake(Sum, 1.5f);
        idiom::Replace(Item1, Item2);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
