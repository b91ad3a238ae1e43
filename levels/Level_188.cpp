/*
 * Wins on one rightward swipe, picked up by polling in Update; boolItem then stays set and stops
 * the swipe and both drag handlers. The drag pair has no winning branch: a release always ends in
 * Miss with the position that Start recorded.
 */
#include "levels/Level_188.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_188);

void Level_188::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
    r.field("Item", Item);
    r.handler("DragItem", &Level_188::DragItem);
    r.handler("EndDragItem", &Level_188::EndDragItem);
}

void Level_188::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1},
                       {"Item", &Item}});
}

void Level_188::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

// The order of the tests counts: with Live first, a swipe is not used up while the level is not
// live.
void Level_188::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!idiom::Live(this) || !idiom::Consume(Swipes::swipeR) || boolItem) return;
    boolItem = true;
    idiom::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

void Level_188::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_188::EndDragItem() {
    if (boolItem) return;
    idiom::Miss(Item, v);
}

}  // namespace game
