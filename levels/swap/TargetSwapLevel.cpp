#include "levels/swap/TargetSwapLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void TargetSwapLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("parentDrag", parentDrag);
    r.field("parentEndDrag", parentEndDrag);
    r.handler("DragItem1", &TargetSwapLevel::DragItem1);
    r.handler("EndDragItem1", &TargetSwapLevel::EndDragItem1);
    r.handler("DragItem2", &TargetSwapLevel::DragItem2);
    r.handler("EndDragItem2", &TargetSwapLevel::EndDragItem2);
}

void TargetSwapLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"parentDrag", &parentDrag},
                       {"parentEndDrag", &parentEndDrag}});
}

void TargetSwapLevel::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
}

void TargetSwapLevel::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void TargetSwapLevel::DragItem1() { idiom::FollowUnder(objDrag1, parentDrag, true); }

void TargetSwapLevel::DragItem2() { idiom::FollowUnder(objDrag2, parentDrag, true); }

void TargetSwapLevel::EndDragItem1() {
    Drop(objDrag1, target1, posDefault1, objDrag2, posDefault2);
}

void TargetSwapLevel::EndDragItem2() {
    Drop(objDrag2, target2, posDefault2, objDrag1, posDefault1);
}

void TargetSwapLevel::Drop(fw::Node* dropped, fw::Node* target, fw::Vec2 ownDefault,
                           fw::Node* other, fw::Vec2 otherDefault) {
    idiom::GoHome(dropped, parentEndDrag);
    if (!idiom::Dropped(dropped, target, kRadius)) {
        idiom::Miss(dropped, ownDefault);
        return;
    }
    HideHint();
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    idiom::Swap(dropped, otherDefault, other, ownDefault);
    idiom::Report(this);
}

// The levels that are this rule under their own name (their templates set the fields).
// The sun shines in the night sky and the moon hangs in the day sky. Dropping either on its own
// sky swaps them (the dropped one takes the other's place at once, the other glides over);
// dropped anywhere else it goes back.
FW_LEVEL(Level_247, TargetSwapLevel);
// The winter boots stand on the beach towel and the flip-flops in the snow. Dropping either on its
// own place swaps them (the dropped one takes the other's place at once, the other glides over);
// dropped anywhere else it goes back.
FW_LEVEL(Level_249, TargetSwapLevel);

}  // namespace game
