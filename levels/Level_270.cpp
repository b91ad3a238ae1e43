/*
 * Runs two drags, one that can put the fire out and one that cannot. Start saves both resting
 * positions before they are needed by Miss and MissHome. EndDrag measures Item against Pos and, on
 * a hit, passes boolItem to ItemSuccess; all four handlers check that flag first, so nothing can
 * be dragged after the win.
 */
#include "levels/Level_270.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_270);

void Level_270::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_270::DragItem);
    r.handler("EndDrag", &Level_270::EndDrag);
    r.handler("DragItem2", &Level_270::DragItem2);
    r.handler("EndDragItem2", &Level_270::EndDragItem2);
}

void Level_270::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_270::Start() {
    v = idiom::DefaultPosition(Item);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
}

void Level_270::DragItem() {
    if (boolItem) return;
    Item->localEuler = {0, 0, kCarryAngle};
    idiom::Follow(Item);
}

// By the fire the extinguisher stays where it was set down, still tipped.
void Level_270::EndDrag() {
    if (boolItem) return;
    // Uses the level's own kRadius of 1 world unit: a drop 0.8 away from Pos counts, one 1.3 away
    // is a miss.
    if (idiom::Dropped(Item, Pos, kRadius)) {
        idiom::ItemSuccess(this, boolItem, {Obj}, {Item1});
        return;
    }
    // DragItem tilted it, so the angle is cleared before it goes home.
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_270::DragItem2() {
    if (boolItem) return;
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_270::EndDragItem2() {
    if (boolItem) return;
    idiom::MissHome(Item2, ParentItem1, v2);
}

}  // namespace game
