/*
 * Taps are counted in k; the third runs the win check at once, while a routine shows Item1 later.
 */
#include "levels/Level_84.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_84);

void Level_84::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.handler("TapItem", &Level_84::TapItem);
}

void Level_84::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void Level_84::TapItem() {
    ++k;
    rect1 = Item.get();
    if (k > 3) return;
    // Taps 1, 2 and 3 shake with 2, 3 and 5; the return above keeps k within this list.
    idiom::Shake(rect1, idiom::Escalate(k, {2, 3, 5}));
    if (k == 3) {
        StartRoutine(DelayLadder());
        HideHint();
        idiom::WinCheck();
    }
}

fw::Routine Level_84::DelayLadder() {
    co_await fw::WaitSeconds(kLadderDelay);
    idiom::Show(Item1);
}

}  // namespace game
