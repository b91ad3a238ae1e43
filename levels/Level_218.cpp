/*
 * Solves the level when Item is released far enough from Pos. Item is dragged under ParentItem and
 * put back under ParentItem1 on release, before the outcome is decided.
 */
#include "levels/Level_218.h"

#include "idioms/Idioms.h"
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
    idiom::FollowUnder(Item, ParentItem);
}

// Far enough from the hole the boulder stays where it was dropped.
void Level_218::EndDragItem() {
    if (boolItem) return;
    // Comes before Miss so that v is applied under the home parent.
    idiom::GoHome(Item, ParentItem1);
    // With kRadius at 0.9, a release 0.5 from the hole is a miss and one at 1.2 succeeds. Success
    // passes two empty lists, so no node is swapped.
    if (idiom::Dropped(Item, Pos, kRadius, idiom::Drop::Away))
        idiom::ItemSuccess(this, boolItem, {}, {});
    else
        idiom::Miss(Item, v);
}

}  // namespace game
