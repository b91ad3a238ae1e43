/*
 * Solves the level on a single tap: the handler changes the picture, locks itself with done, then
 * hides the hint and runs the win check.
 */
#include "levels/Level_288.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_288);

void Level_288::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.handler("TapItem", &Level_288::TapItem);
}

void Level_288::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_288::TapItem() {
    // Without this guard a second tap would repeat the swap and the win check.
    if (done) return;
    idiom::Replace(Item, Item1);
    idiom::Hide(Item2);
    done = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
