/*
 * Turns a left swipe into the win by polling the static flag of Swipes in FixedUpdate.
 */
#include "levels/Level_290.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_290);

void Level_290::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
}

void Level_290::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Item1", &Item1}});
}

void Level_290::Start() { boolItem = false; }

void Level_290::FixedUpdate() {
    // Consume comes last, so the swipe is taken just when the level is live and unsolved; the
    // earlier tests return without touching the flag.
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeL)) return;
    idiom::Replace(Item, Item1);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
