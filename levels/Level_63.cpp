/*
 * Polls the shared swipe flags in Update and turns a sideways swipe into a win, replacing Goal
 * with Goal1 for swipeR or Goal2 for swipeL.
 */
#include "levels/Level_63.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_63);

void Level_63::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Goal", Goal);
    r.field("Goal1", Goal1);
    r.field("Goal2", Goal2);
}

void Level_63::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Goal", &Goal},
                       {"Goal1", &Goal1},
                       {"Goal2", &Goal2}});
}

void Level_63::Start() { boolItem = false; }

void Level_63::Update() {
    if (boolItem || !idiom::Live(this)) return;
    // Passing false leaves the flag raised, so it is boolItem, not the flag, that stops the next
    // frame from reacting to the same swipe.
    if (idiom::Consume(Swipes::swipeR, false)) {
        boolItem = true;
        idiom::Replace(Goal, Goal1);
        HideHint();
        idiom::WinCheck();
    }
    if (idiom::Consume(Swipes::swipeL, false)) {
        boolItem = true;
        idiom::Replace(Goal, Goal2);
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
