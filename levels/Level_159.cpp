/*
 * Counts taps on the tree: the first two only shake it, the third also reveals the item and asks
 * for the win.
 */
#include "levels/Level_159.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_159);

void Level_159::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Item2", Item2);
    r.field("audioClip", audioClip);
    r.handler("TapTrees", &Level_159::TapTrees);
}

void Level_159::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Item2", &Item2}});
}

void Level_159::TapTrees() {
    if (done) return;
    idiom::PlayClip(audioClip);
    ++k;
    if (k < 3) {
        // Only k = 1 and k = 2 get here, one for each listed strength; the third tap uses 4.5.
        idiom::Shake(Sum, idiom::Escalate(k, {1, 2}));
        return;
    }
    done = true;
    idiom::Shake(Sum, 4.5f);
    idiom::Show(Item2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
