/*
 * Moves one node with a passenger and one node on its own. Dropping objDrag within kRadius of
 * target goes through TargetSuccess, and OnUpdate finishes the win; any other release restores
 * posDefault, recorded in Start. objDrag1 has no target test, so its release is always a miss.
 */
#include "levels/Level_276.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_276);

namespace {
constexpr const char* kLayerDragged = "UI";
constexpr const char* kLayerRest = "Default";
}  // namespace

void Level_276::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("childrenObj", childrenObj);
    r.field("objDrag1", objDrag1);
    r.handler("DragItem", &Level_276::DragItem);
    r.handler("EndDragItem", &Level_276::EndDragItem);
    r.handler("Drag", &Level_276::Drag);
    r.handler("EndDrag", &Level_276::EndDrag);
}

void Level_276::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"childrenObj", &childrenObj},
                       {"objDrag1", &objDrag1}});
}

void Level_276::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    posDefault1 = idiom::DefaultPosition(objDrag1);
}

void Level_276::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

void Level_276::DragItem() {
    idiom::FollowZ(objDrag);
    // Must follow FollowZ: childrenObj copies the position objDrag has just been given, otherwise
    // it would trail one drag event behind.
    idiom::Carry(childrenObj, objDrag);
}

void Level_276::EndDragItem() {
    if (idiom::Dropped(objDrag, target, kRadius)) {
        idiom::TargetSuccess(this, {objDrag});
        return;
    }
    idiom::Miss(objDrag, posDefault);
    // The duckling has to be placed again, because Miss has moved its mother.
    idiom::Carry(childrenObj, objDrag);
}

void Level_276::Drag() {
    idiom::SetSortingLayer(objDrag1, kLayerDragged);
    idiom::FollowZ(objDrag1);
}

void Level_276::EndDrag() {
    // Undoes the layer change made in Drag.
    idiom::SetSortingLayer(objDrag1, kLayerRest);
    idiom::Miss(objDrag1, posDefault1);
}

}  // namespace game
