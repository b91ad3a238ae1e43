/*
 * Update waits for the shared right-swipe flag, then swaps the signposts, drops the hint and runs
 * the win check, once per Start.
 */
#include "levels/Level_87.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_87);

void Level_87::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Signpost1", Signpost1);
    r.field("Signpost2", Signpost2);
}

void Level_87::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Signpost1", &Signpost1},
                       {"Signpost2", &Signpost2}});
}

void Level_87::Start() { boolItem = false; }

void Level_87::Update() {
    // Testing boolItem and Live first means a swipe is not used up when the level cannot react to
    // it.
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeR)) return;
    boolItem = true;
    idiom::Replace(Signpost1, Signpost2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
