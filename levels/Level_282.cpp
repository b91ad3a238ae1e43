/*
 * Counts taps on one object and wins on the third. Each tap before the win plays the clip and
 * shakes the object.
 */
#include "levels/Level_282.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_282);

void Level_282::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("audioClip", audioClip);
    r.handler("TapItem", &Level_282::TapItem);
}

void Level_282::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item}});
}

void Level_282::TapItem() {
    if (done) return;
    idiom::PlayClip(audioClip);
    ++k;
    if (k < 3) {
        // k is 1 or 2 here; the third tap skips this branch and uses the fixed strength 2.
        idiom::Shake(Item, idiom::Escalate(k, {1, 1.5f}));
        return;
    }
    idiom::Shake(Item, 2);
    // Locks the handler, so k stops at 3.
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
