/*
 * A one-tap swap level that relies on its own done flag, not on a disabled button, to act once.
 */
#include "levels/Level_181.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_181);

void Level_181::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.handler("TapItem", &Level_181::TapItem);
}

void Level_181::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_181::TapItem() {
    if (done) return;
    // Set first, so a call arriving during the steps below already returns.
    done = true;
    idiom::Replace(Item1, Item2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
