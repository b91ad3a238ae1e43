#include "levels/Level_251.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Level_251);

namespace {
constexpr const char* kLayerDragged = "UI";
constexpr const char* kLayerRest = "Default";
}  // namespace

void Level_251::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("audioClip", audioClip);
    r.handler("DragItem1", &Level_251::DragItem1);
    r.handler("EndDragItem1", &Level_251::EndDragItem1);
    r.handler("DragItem2", &Level_251::DragItem2);
    r.handler("EndDragItem2", &Level_251::EndDragItem2);
    r.handler("TapCabinet", &Level_251::TapCabinet);
}

void Level_251::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
}

void Level_251::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    isWin = isOpenCabinet = false;
}

void Level_251::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void Level_251::DragItem1() {
    if (isWin) return;
    script::SetSortingLayer(objDrag1, kLayerDragged);
    script::FollowZ(objDrag1);
}

void Level_251::DragItem2() {
    if (isWin) return;
    script::SetSortingLayer(objDrag2, kLayerDragged);
    script::FollowZ(objDrag2);
}

void Level_251::EndDragItem1() {
    if (isWin) return;
    script::SetSortingLayer(objDrag1, kLayerRest);
    Drop(objDrag1, posDefault1, objDrag2, posDefault2);
}

void Level_251::EndDragItem2() {
    if (isWin) return;
    script::SetSortingLayer(objDrag2, kLayerRest);
    Drop(objDrag2, posDefault2, objDrag1, posDefault1);
}

void Level_251::Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other,
                     fw::Vec2 otherDefault) {
    if (!script::Dropped(dropped, other, kRadius)) {
        script::Miss(dropped, ownDefault);
        return;
    }
    HideHint();
    script::Swap(dropped, otherDefault, other, ownDefault, script::kSwapQuickSeconds);
    script::Report(this);
}

void Level_251::TapCabinet(fw::Node* node) {
    if (!node) return;
    script::SetButton(node, false);
    isOpenCabinet = !isOpenCabinet;
    script::PlayClip(audioClip);
    const float y = node->localPosition.y + (isOpenCabinet ? -kDoorDrop : kDoorDrop);
    fw::Ref<fw::Node> door = node;
    fw::Tw::LocalMoveY(node, y, kDoorSeconds)->OnComplete([door] {
        script::SetButton(door.get(), true);
    });
}

}  // namespace game
