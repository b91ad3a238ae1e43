/*
 * Lets three nodes be dragged and decides on release which of them may stay. Start stores each
 * one's resting position, which the end handlers pass to Miss when a drop does not count. Only
 * Item can win, because only EndDrag tests the drop; the other two end handlers go straight to
 * Miss. All six handlers return at once when boolItem is set, so a solved level no longer reacts
 * to drags.
 */
#include "levels/Level_265.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_265);

void Level_265::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.handler("DragItem", &Level_265::DragItem);
    r.handler("EndDrag", &Level_265::EndDrag);
    r.handler("DragItem1", &Level_265::DragItem1);
    r.handler("EndDragItem1", &Level_265::EndDragItem1);
    r.handler("DragItem2", &Level_265::DragItem2);
    r.handler("EndDragItem2", &Level_265::EndDragItem2);
}

void Level_265::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem}});
}

void Level_265::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
}

void Level_265::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

// Far enough from its place the box stays where it was dropped.
void Level_265::EndDrag() {
    if (boolItem) return;
    // Pos marks the box's own place, so Drop::Away turns the usual test round: a release beyond
    // kDropRadius of it succeeds.
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {}, {});
    else
        idiom::Miss(Item, v);
}

// The decoys stay under the drag parent once they have been carried.
void Level_265::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_265::EndDragItem1() {
    if (boolItem) return;
    idiom::Miss(Item1, v1);
}

void Level_265::DragItem2() {
    if (boolItem) return;
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_265::EndDragItem2() {
    if (boolItem) return;
    idiom::Miss(Item2, v2);
}

}  // namespace game
