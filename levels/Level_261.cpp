/*
 * Three items can be dragged, all under the shared ParentItem, but only Item has a target.
 * Released near Pos it succeeds, while a miss goes back to its home parent and the place stored in
 * Start. TapObj flips Obj1 and Obj2 on the side. Each handler tests boolItem first, so that flag
 * decides whether anything still answers.
 */
#include "levels/Level_261.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_261);

void Level_261::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("ParentItem2", ParentItem2);
    r.field("Obj1", Obj1);
    r.field("Obj2", Obj2);
    r.field("audioClip", audioClip);
    r.handler("DragItem", &Level_261::DragItem);
    r.handler("EndDragItem", &Level_261::EndDragItem);
    r.handler("DragItem1", &Level_261::DragItem1);
    r.handler("EndDragItem1", &Level_261::EndDragItem1);
    r.handler("DragItem2", &Level_261::DragItem2);
    r.handler("EndDragItem2", &Level_261::EndDragItem2);
    r.handler("TapObj", &Level_261::TapObj);
}

void Level_261::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1},
                       {"ParentItem2", &ParentItem2},
                       {"Obj1", &Obj1},
                       {"Obj2", &Obj2}});
}

void Level_261::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    k = 0;
    boolItem = false;
}

void Level_261::DragItem() {
    if (boolItem) return;
    Item->localEuler = {0, 0, kCarryAngle};
    idiom::FollowUnder(Item, ParentItem);
}

// Held over the ladybird the leaf stays where it was put, still tipped.
void Level_261::EndDragItem() {
    if (boolItem) return;
    // Done before the drop test, so the item leaves the drag parent on a hit as well as on a miss.
    idiom::GoHome(Item, ParentItem1);
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius)) {
        idiom::ItemSuccess(this, boolItem, {}, {Obj});
        return;
    }
    // Only a miss undoes the tilt that DragItem gives; a hit has returned before this line.
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_261::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_261::EndDragItem1() {
    if (boolItem) return;
    // Item1 has no target, so its release goes straight to the miss without a drop test.
    idiom::MissHome(Item1, ParentItem1, v1);
}

void Level_261::DragItem2() {
    if (boolItem) return;
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_261::EndDragItem2() {
    if (boolItem) return;
    idiom::MissHome(Item2, ParentItem2, v2);
}

void Level_261::TapObj() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    ++k;
    // The count was raised just above, so taps 1, 3 and 5 replace Obj1 with Obj2, and taps 2 and 4
    // bring Obj1 back. This relies on Obj1 being the one shown at the start.
    if (k % 2 == 1)
        idiom::Replace(Obj1, Obj2);
    else
        idiom::Replace(Obj2, Obj1);
}

}  // namespace game
