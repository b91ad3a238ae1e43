/*
 * Carries Item under ParentItem during the drag and puts it back under ParentItem1 on release,
 * before the distance is judged. A release too near Pos sends it to v, recorded in Start; boolItem
 * ends both handlers.
 */
#include "levels/Level_218.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_218);

void Level_218::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_218::DragItem);
    r.handler("EndDragItem", &Level_218::EndDragItem);
}

void Level_218::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_218::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_218::DragItem() {
    if (boolItem) return;
    script::FollowUnder(Item, ParentItem);
}

// Far enough from the hole the boulder stays where it was dropped.
void Level_218::EndDragItem() {
    if (boolItem) return;
    script::GoHome(Item, ParentItem1);
    // Drop::Away makes distance the success: with kRadius 0.9, a release 1.2 units from Pos
    // succeeds and one at 0.5 misses. The lists are empty because no node is swapped.
    if (script::Dropped(Item, Pos, kRadius, script::Drop::Away))
        script::ItemSuccess(this, boolItem, {}, {});
    else
        script::Miss(Item, v);
}

}  // namespace game
