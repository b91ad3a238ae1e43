/*
 * Counts taps in k and turns the third into the win, after which done blocks further ones. There
 * is no Start here, so both begin from their initial values in the class.
 */
#include "levels/Level_192.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_192);

void Level_192::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Item", Item);
    r.field("audioClip", audioClip);
    r.handler("TapItem", &Level_192::TapItem);
}

void Level_192::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Item", &Item}});
}

void Level_192::TapItem() {
    if (done) return;
    idiom::PlayClip(audioClip);
    ++k;
    // k is already raised, so taps 1 and 2 pick from the two listed strengths and tap 3 falls
    // through to 1.8.
    if (k < 3) {
        idiom::Shake(Sum, idiom::Escalate(k, {1, 1.5f}));
        return;
    }
    idiom::Shake(Sum, 1.8f);
    idiom::Show(Item);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
