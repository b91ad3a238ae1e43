/*
 * One tap swaps the pair, drops the hint and runs the win check.
 */
#include "levels/TapReplaceLevel.h"

#include "idioms/Idioms.h"

namespace game {

void TapReplaceLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.handler("TapItem", &TapReplaceLevel::TapItem);
}

void TapReplaceLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void TapReplaceLevel::TapItem() {
    if (done) return;
    // Set before the other steps, so a repeated or nested tap returns without a second win check.
    done = true;
    idiom::Replace(Item, Item1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
