/*
 * Handles two draggable nodes, of which only Item can solve the level. Start records their resting
 * positions; a failed release hands them to Miss or MissHome, and a hit goes through ItemSuccess
 * with boolItem, the flag that makes all four handlers return early.
 */
#include "levels/Level_267.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_267);

void Level_267::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_267::DragItem);
    r.handler("EndDrag", &Level_267::EndDrag);
    r.handler("DragItem1", &Level_267::DragItem1);
    r.handler("EndDragItem1", &Level_267::EndDragItem1);
}

void Level_267::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_267::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    boolItem = false;
}

void Level_267::DragItem() {
    if (boolItem) return;
    // Set at each drag event, since a missed drop puts the angle back to zero.
    Item->localEuler = {0, 0, kCarryAngle};
    idiom::Follow(Item);
}

// In the prince's hand the dagger stays, still tipped.
void Level_267::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius)) {
        idiom::ItemSuccess(this, boolItem, {}, {Obj});
        return;
    }
    // Undoes the tilt from DragItem, so the dagger lies at its default place unrotated.
    Item->localEuler = {0, 0, 0};
    idiom::Miss(Item, v);
}

void Level_267::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_267::EndDragItem1() {
    if (boolItem) return;
    // DragItem1 moved the decoy under ParentItem, so it needs its home parent as well as v1.
    idiom::MissHome(Item1, ParentItem1, v1);
}

}  // namespace game
