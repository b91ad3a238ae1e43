/*
 * Runs a one-item drop puzzle in which the item changes parent while it is dragged, under
 * ParentItem during the drag and under ParentItem1 from the release on. A release near Pos
 * replaces Item with Item1, any other sends it back, and boolItem ends the dragging after success.
 */
#include "levels/ItemDropUnderLevel.h"

#include "idioms/Idioms.h"

namespace game {

ItemDropUnderLevel::ItemDropUnderLevel() : radius(idiom::kDropRadius) {}

void ItemDropUnderLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &ItemDropUnderLevel::DragItem);
    r.handler("EndDragItem", &ItemDropUnderLevel::EndDragItem);
}

void ItemDropUnderLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void ItemDropUnderLevel::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void ItemDropUnderLevel::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
}

void ItemDropUnderLevel::EndDragItem() {
    if (boolItem) return;
    // This runs on a hit and on a miss alike, and before Miss, so the local position v is applied
    // under the home parent.
    idiom::GoHome(Item, ParentItem1);
    if (idiom::Dropped(Item, Pos, radius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
