/*
 * Two items can be dragged, but only Item has a drop test. Success goes through ItemSuccess, which
 * swaps Item for Item1, and a finished level ignores all four handlers through boolItem. Start
 * must record both default positions before a drag moves anything.
 */
#include "levels/Level_86.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_86);

void Level_86::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Item1", Item1);
    r.field("Grass", Grass);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_86::DragItem);
    r.handler("EndDrag", &Level_86::EndDrag);
    r.handler("DragGrass", &Level_86::DragGrass);
    r.handler("EndDragGrass", &Level_86::EndDragGrass);
}

void Level_86::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Item1", &Item1},
                       {"Grass", &Grass},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_86::Start() {
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Grass);
    boolItem = false;
}

void Level_86::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_86::EndDrag() {
    if (boolItem) return;
    // No line here sets boolItem to true; it is handed to ItemSuccess for that, and the guards in
    // the handlers depend on it.
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
    else
        idiom::Miss(Item, v);
}

void Level_86::DragGrass() {
    if (boolItem) return;
    idiom::FollowUnder(Grass, ParentItem);
}

void Level_86::EndDragGrass() {
    if (boolItem) return;
    // There is no distance test, so the grass goes home wherever it is released. It needs its home
    // parent as well as v1, because the drag put it under ParentItem.
    idiom::MissHome(Grass, ParentItem1, v1);
}

}  // namespace game
