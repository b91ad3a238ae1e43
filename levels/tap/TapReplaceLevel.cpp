#include "levels/tap/TapReplaceLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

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
    done = true;
    idiom::Replace(Item, Item1);
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// The first tap on the object swaps it for its after picture and solves the level; later taps do
// nothing.
FW_LEVEL(Level_82, TapReplaceLevel);
// The first tap on the object swaps Item for Item1 and solves the level; later taps do nothing.
FW_LEVEL(Level_220, TapReplaceLevel);

}  // namespace game
