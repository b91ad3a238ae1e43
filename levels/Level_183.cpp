/*
 * Two draggable items share their parents and the boolItem gate, but only Item can win. It tilts
 * near Pos, and its release is measured, reset and then judged. Item1 is sent home on every
 * release. Each has its own stored home position, v and v1.
 */
#include "levels/Level_183.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_183);

void Level_183::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_183::DragItem);
    r.handler("EndDragItem", &Level_183::EndDragItem);
    r.handler("DragItem1", &Level_183::DragItem1);
    r.handler("EndDragItem1", &Level_183::EndDragItem1);
}

void Level_183::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_183::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    angles = Item->localEuler;
    boolItem = false;
}

void Level_183::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
    dist = idiom::Distance(Item, Pos);
    // The distance is fresh on each drag event, so the tilt follows the item in and out of reach:
    // 0.8 from Pos lies within the radius of 1, 1.2 does not.
    idiom::Tilt(Item, idiom::Passes(idiom::Drop::Within, dist, kRadius), angles, kTipAngle);
}

// The shaker goes back upright onto the shelf whatever happened.
void Level_183::EndDragItem() {
    if (boolItem) return;
    idiom::GoHome(Item, ParentItem1);
    // Measured before SnapBack, or it would be the distance from the shelf. The success test below
    // uses this stored value.
    dist = idiom::Distance(Item, Pos);
    idiom::SnapBack(Item, v);
    Item->localEuler = {0, 0, 0};
    if (idiom::Passes(idiom::Drop::Within, dist, kRadius))
        idiom::ItemSuccess(this, boolItem, {}, {Obj});
    else
        idiom::PlayFail();
}

void Level_183::DragItem1() {
    if (boolItem) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_183::EndDragItem1() {
    if (boolItem) return;
    // No distance is tested: where the decoy is let go makes no difference.
    idiom::MissHome(Item1, ParentItem1, v1);
}

}  // namespace game
