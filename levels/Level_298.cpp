/*
 * Lets three items be dragged, of which only Item can solve the level, by being released near Pos.
 * Start records where each one belongs, the drag handlers move them, and the end handlers either
 * finish the level or send the item home to the position from Start. boolItem gates all six
 * handlers, so they do nothing after the success.
 */
#include "levels/Level_298.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_298);

void Level_298::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("ParentItem2", ParentItem2);
    r.handler("DragItem", &Level_298::DragItem);
    r.handler("EndDrag", &Level_298::EndDrag);
    r.handler("DragItem1", &Level_298::DragItem1);
    r.handler("EndDragItem1", &Level_298::EndDragItem1);
    r.handler("DragItem2", &Level_298::DragItem2);
    r.handler("EndDragItem2", &Level_298::EndDragItem2);
}

void Level_298::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1},
                       {"ParentItem2", &ParentItem2}});
}

void Level_298::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
}

void Level_298::DragItem() {
    if (boolItem) return;
    // Set again on each drag call, so the tilt needs no separate drag-start step; EndDrag takes it
    // off on a miss.
    Item->localEuler = {0, 0, kCarryAngle};
    idiom::Follow(Item);
}

// Over the ant the magnifier stays where it was held, still tipped.
void Level_298::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius)) {
        // boolItem is handed over here because this class otherwise only clears it, in Start.
        // Returning at once skips the reset of angle and position below.
        idiom::ItemSuccess(this, boolItem, {}, {Obj});
        return;
    }
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_298::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_298::EndDragItem1() {
    if (boolItem) return;
    // The drag has put Item1 under ParentItem, so the miss needs its home parent as well as its
    // position.
    idiom::MissHome(Item1, ParentItem1, v1);
}

void Level_298::DragItem2() {
    if (boolItem) return;
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_298::EndDragItem2() {
    if (boolItem) return;
    idiom::MissHome(Item2, ParentItem2, v2);
}

}  // namespace game
