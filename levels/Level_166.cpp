/*
 * Drags Item under ParentItem, tilts it near Pos and judges the pour on release. Start stores the
 * resting position and angles that the drag handlers use later, and boolItem shuts both handlers
 * after a success.
 */
#include "levels/Level_166.h"

#include "levels/LevelScript.h"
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
    // Read before any drag, so Tilt is given the resting angles and not ones that are already
    // tipped.
    angles = Item->localEuler;
    boolItem = false;
}

void Level_166::DragItem() {
    if (boolItem) return;
    script::FollowUnder(Item, ParentItem);
    // Nearness is worked out again on each drag event, so the tilt follows the glass in and out of
    // reach.
    script::Tilt(Item, script::Dropped(Item, Pos, script::kDropRadius), angles, kTipAngle);
}

// The glass goes home upright whatever happened; the milk stays in the bowl.
void Level_166::EndDragItem() {
    if (boolItem) return;
    script::GoHome(Item, ParentItem1);
    // Must be measured before SnapBack: afterwards Item is at its home place and the release point
    // is lost.
    const bool poured = script::Dropped(Item, Pos, script::kDropRadius);
    idiom::SnapBack(Item, v);
    Item->localEuler = {0, 0, 0};
    if (poured)
        script::ItemSuccess(this, boolItem, {}, {Obj});
    else
        script::PlayFail();
}

}  // namespace game
