/*
 * Counts taps on one object and solves the level on the third; done then keeps later taps from
 * doing more than play the tap sound.
 */
#include "levels/Level_211.h"

#include "idioms/Idioms.h"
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
    idiom::PlayTap();
    if (done) return;
    idiom::Shake(Item, kShake);
    ++k;
    // With kTaps at 3, taps 1 and 2 play audioClip and leave here; tap 3 goes on to audioClip1 and
    // the swap.
    if (k != kTaps) {
        idiom::PlayClip(audioClip);
        return;
    }
    idiom::PlayClip(audioClip1);
    idiom::Replace(Item, Item1);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
