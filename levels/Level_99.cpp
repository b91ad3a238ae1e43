/*
 * Start records the home position, DragItem measures and judges every move, and EndDrag reuses the
 * last measured distance to decide on the return. Both handlers stop once boolItem is true.
 */
#include "levels/Level_99.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_99);

void Level_99::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.handler("DragItem", &Level_99::DragItem);
    r.handler("EndDrag", &Level_99::EndDrag);
}

void Level_99::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_99::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_99::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
    dist = idiom::Distance(Item, Pos);
    if (idiom::Passes(idiom::Drop::Within, dist, kRadius))
        idiom::ItemSuccess(this, boolItem, {Item, Item2}, {Item1});
}

void Level_99::EndDrag() {
    // A distance of exactly 1.2 is not a miss. dist starts at 0, so a release before any drag also
    // leaves the item where it is.
    if (boolItem || dist <= kRadius) return;
    idiom::Miss(Item, v);
}

}  // namespace game
