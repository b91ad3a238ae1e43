#include "levels/Level_293.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_293);

void Level_293::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_293::DragItem);
    r.handler("EndDragItem", &Level_293::EndDragItem);
}

void Level_293::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_293::Start() {
    v = idiom::DefaultPosition(Item);
    boolItem = false;
}

void Level_293::DragItem() {
    if (boolItem) return;
    script::FollowUnder(Item, ParentItem);
}

void Level_293::EndDragItem() {
    if (boolItem) return;
    script::GoHome(Item, ParentItem1);
    if (script::Dropped(Item, Pos, kRadius))
        script::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        script::Miss(Item, v);
}

}  // namespace game
