#include "levels/Level_257.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_257);

namespace {
constexpr const char* kLayerDragged = "UI";
constexpr const char* kLayerRest = "Default";
}  // namespace

void Level_257::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("popcorn", popcorn);
    r.handler("DragItem1", &Level_257::DragItem1);
    r.handler("EndDragItem1", &Level_257::EndDragItem1);
    r.handler("DragItem2", &Level_257::DragItem2);
    r.handler("EndDragItem2", &Level_257::EndDragItem2);
    r.handler("DragPopcorn", &Level_257::DragPopcorn);
    r.handler("EndDragPopcorn", &Level_257::EndDragPopcorn);
}

void Level_257::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"popcorn", &popcorn}});
}

void Level_257::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    posPopcorn = idiom::DefaultPosition(popcorn);
    isWin = false;
}

void Level_257::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void Level_257::DragItem1() {
    if (isWin) return;
    script::SetSortingLayer(objDrag1, kLayerDragged);
    script::FollowZ(objDrag1);
}

void Level_257::DragItem2() {
    if (isWin) return;
    script::SetSortingLayer(objDrag2, kLayerDragged);
    script::FollowZ(objDrag2);
}

void Level_257::EndDragItem1() {
    if (isWin) return;
    script::SetSortingLayer(objDrag1, kLayerRest);
    Drop(objDrag1, posDefault1, objDrag2, posDefault2);
}

void Level_257::EndDragItem2() {
    if (isWin) return;
    script::SetSortingLayer(objDrag2, kLayerRest);
    Drop(objDrag2, posDefault2, objDrag1, posDefault1);
}

void Level_257::Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other,
                     fw::Vec2 otherDefault) {
    if (!script::Dropped(dropped, other, kRadius)) {
        script::Miss(dropped, ownDefault);
        return;
    }
    HideHint();
    script::Swap(dropped, otherDefault, other, ownDefault, script::kSwapQuickSeconds);
    script::Report(this);
}

void Level_257::DragPopcorn() {
    if (isWin) return;
    script::FollowZ(popcorn);
}

void Level_257::EndDragPopcorn() {
    if (isWin) return;
    script::Miss(popcorn, posPopcorn);
}

}  // namespace game
