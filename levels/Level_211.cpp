/*
 * Counts taps in k: the first two play audioClip, and the third plays audioClip1, swaps the nodes
 * and runs the win check. After that, done ends each tap right after its tap sound.
 */
#include "levels/Level_211.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_211);

void Level_211::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.field("audioClip", audioClip);
    r.field("audioClip1", audioClip1);
    r.handler("TapItem", &Level_211::TapItem);
}

void Level_211::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void Level_211::TapItem() {
    script::PlayTap();
    if (done) return;
    script::Shake(Item, kShake);
    ++k;
    // Testing for inequality is enough, as k rises by one per tap and done stops it at 3.
    if (k != kTaps) {
        script::PlayClip(audioClip);
        return;
    }
    script::PlayClip(audioClip1);
    script::Replace(Item, Item1);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
