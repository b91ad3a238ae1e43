/*
 * Runs a drag puzzle in which Item solves the level when released within reach of Pos, while Item1
 * can be carried but only goes back. Start stores both home positions for the misses. All four
 * handlers stop working once boolItem is set.
 */
#include "levels/Level_300.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_300);

void Level_300::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_300::DragItem);
    r.handler("EndDrag", &Level_300::EndDrag);
    r.handler("DragItem1", &Level_300::DragItem1);
    r.handler("EndDragItem1", &Level_300::EndDragItem1);
}

void Level_300::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Obj1", &Obj1},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_300::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    boolItem = false;
}

void Level_300::DragItem() {
    if (boolItem) return;
    Item->localEuler = {0, kFlyY, kFlyZ};
    idiom::Follow(Item);
}

// Near the moon the rocket lands where it was let go, still turned.
void Level_300::EndDrag() {
    if (boolItem) return;
    // The level has its own radius of 1.8 in place of the shared drop radius: letting go 1.5 units
    // from Pos counts, while 2.5 units away falls through to the miss.
    if (idiom::Dropped(Item, Pos, kRadius)) {
        idiom::ItemSuccess(this, boolItem, {Obj}, {Obj1, Item1});
        return;
    }
    // Undoes both the Y and the Z turn from DragItem, so the item is unturned again when it goes
    // home.
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_300::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_300::EndDragItem1() {
    if (boolItem) return;
    idiom::MissHome(Item1, ParentItem1, v1);
}

}  // namespace game
