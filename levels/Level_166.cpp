/*
 * A drag level where the item returns after each release and only the outcome differs. While
 * dragged, Item follows under ParentItem and tilts near Pos; on release it goes to ParentItem1, is
 * tested and then reset. The handlers rely on v and angles stored by Start.
 */
#include "levels/Level_166.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_166);

void Level_166::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_166::DragItem);
    r.handler("EndDragItem", &Level_166::EndDragItem);
}

void Level_166::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_166::Start() {
    v = idiom::DefaultPosition(Item);
    angles = Item->localEuler;
    boolItem = false;
}

void Level_166::DragItem() {
    if (boolItem) return;
    idiom::FollowUnder(Item, ParentItem);
    // The near test runs again on each drag event, so the tilt changes as the item crosses the
    // radius.
    idiom::Tilt(Item, idiom::Dropped(Item, Pos, idiom::kDropRadius), angles, kTipAngle);
}

// The glass goes home upright whatever happened; the milk stays in the bowl.
void Level_166::EndDragItem() {
    if (boolItem) return;
    idiom::GoHome(Item, ParentItem1);
    // Tested before SnapBack; afterwards the result would describe the home position instead of
    // the release point.
    const bool poured = idiom::Dropped(Item, Pos, idiom::kDropRadius);
    idiom::SnapBack(Item, v);
    // Clears the tilt left by the last drag event.
    Item->localEuler = {0, 0, 0};
    if (poured)
        idiom::ItemSuccess(this, boolItem, {}, {Obj});
    else
        idiom::PlayFail();
}

}  // namespace game
