#include "levels/swap/MutualSwapLevel.h"

#include "idioms/Idioms.h"

namespace game {


void MutualSwapLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("DragItem1", &MutualSwapLevel::DragItem1);
    r.handler("EndDragItem1", &MutualSwapLevel::EndDragItem1);
    r.handler("DragItem2", &MutualSwapLevel::DragItem2);
    r.handler("EndDragItem2", &MutualSwapLevel::EndDragItem2);
}

void MutualSwapLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
}

void MutualSwapLevel::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    isWin = false;
}

void MutualSwapLevel::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void MutualSwapLevel::DragItem1() {
    if (isWin) return;
    idiom::SetSortingLayer(objDrag1, idiom::kLiftedLayer);
    idiom::FollowZ(objDrag1);
}

void MutualSwapLevel::DragItem2() {
    if (isWin) return;
    idiom::SetSortingLayer(objDrag2, idiom::kLiftedLayer);
    idiom::FollowZ(objDrag2);
}

void MutualSwapLevel::EndDragItem1() {
    if (isWin) return;
    idiom::SetSortingLayer(objDrag1, idiom::kRestingLayer);
    Drop(objDrag1, posDefault1, objDrag2, posDefault2);
}

void MutualSwapLevel::EndDragItem2() {
    if (isWin) return;
    idiom::SetSortingLayer(objDrag2, idiom::kRestingLayer);
    Drop(objDrag2, posDefault2, objDrag1, posDefault1);
}

void MutualSwapLevel::Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other,
                           fw::Vec2 otherDefault) {
    if (!idiom::Dropped(dropped, other, kRadius)) {
        idiom::Miss(dropped, ownDefault);
        return;
    }
    HideHint();
    idiom::Swap(dropped, otherDefault, other, ownDefault, idiom::kSwapQuickSeconds);
    idiom::Report(this);
}

}  // namespace game
