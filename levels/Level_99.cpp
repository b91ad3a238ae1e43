/*
 * Measures the distance on each drag event and solves the level as soon as it is within reach. The
 * release handler only deals with failure, using the last distance stored in dist.
 */
#include "levels/Level_99.h"

#include "levels/LevelScript.h"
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
    script::Follow(Item);
    // Measured after the move, so the test uses the new position. At 1.1 units the level is solved
    // with the finger still down.
    dist = script::Distance(Item, Pos);
    if (script::Passes(script::Drop::Within, dist, kRadius))
        script::ItemSuccess(this, boolItem, {Item, Item2}, {Item1});
}

void Level_99::EndDrag() {
    // Let go at 2 units, the object goes home. With no drag event yet dist is 0, and the release
    // does nothing.
    if (boolItem || dist <= kRadius) return;
    script::Miss(Item, v);
}

}  // namespace game
