/*
 * Handles two draggable items, of which one can win. Start saves both default positions; releasing
 * Item leads to a distance test, while releasing Item2 has no test and leads to MissHome. All four
 * handlers check boolItem first, so both items stop answering once it is set.
 */
#include "levels/Level_284.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_284);

void Level_284::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("nc", nc);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_284::DragItem);
    r.handler("EndDrag", &Level_284::EndDrag);
    r.handler("DragItem2", &Level_284::DragItem2);
    r.handler("EndDragItem2", &Level_284::EndDragItem2);
}

void Level_284::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"nc", &nc},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_284::Start() {
    v = idiom::DefaultPosition(Item);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
}

void Level_284::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_284::EndDrag() {
    if (boolItem) return;
    // The reach is this level's own 1.2, not the shared idiom::kDropRadius.
    if (idiom::Dropped(Item, Pos, kRadius))
        idiom::ItemSuccess(this, boolItem, {nc, Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_284::DragItem2() {
    if (boolItem) return;
    // The held decoy goes under ParentItem, which is why its release needs ParentItem1 as well as
    // v2.
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_284::EndDragItem2() {
    if (boolItem) return;
    idiom::MissHome(Item2, ParentItem1, v2);
}

}  // namespace game
