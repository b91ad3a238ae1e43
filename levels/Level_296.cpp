/*
 * Runs a drag puzzle with one winning item and two decoys. Start saves a default position for each
 * of the three, and the release handlers use them to send items back. EndDrag is the one handler
 * that can win; boolItem, checked first in all six, stops the dragging after that.
 */
#include "levels/Level_296.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_296);

void Level_296::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Pos", Pos);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.handler("DragItem", &Level_296::DragItem);
    r.handler("EndDrag", &Level_296::EndDrag);
    r.handler("DragItem1", &Level_296::DragItem1);
    r.handler("EndDragItem1", &Level_296::EndDragItem1);
    r.handler("DragItem2", &Level_296::DragItem2);
    r.handler("EndDragItem2", &Level_296::EndDragItem2);
}

void Level_296::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Pos", &Pos},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"Item2", &Item2},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_296::Start() {
    // The defaults have to be read before the first drag, since a release relies on them to return
    // the item.
    v = idiom::DefaultPosition(Item);
    v1 = idiom::DefaultPosition(Item1);
    v2 = idiom::DefaultPosition(Item2);
    boolItem = false;
}

void Level_296::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_296::EndDrag() {
    if (boolItem) return;
    if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
        idiom::ItemSuccess(this, boolItem, {Item}, {Obj});
    else
        idiom::Miss(Item, v);
}

void Level_296::DragItem1() {
    if (boolItem) return;
    // Decoys change parent while held, unlike Item, which is moved with plain Follow.
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_296::EndDragItem1() {
    if (boolItem) return;
    idiom::MissHome(Item1, ParentItem1, v1);
}

void Level_296::DragItem2() {
    if (boolItem) return;
    idiom::FollowUnder(Item2, ParentItem);
}

void Level_296::EndDragItem2() {
    if (boolItem) return;
    // Both decoys share ParentItem1 as home, but each needs its own position: v1 for Item1, v2
    // here.
    idiom::MissHome(Item2, ParentItem1, v2);
}

}  // namespace game
