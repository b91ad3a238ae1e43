#include "levels/swap/TargetSwapLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void TargetSwapLevel::Reflect(fw::Reflector& r) {
    SwapPairLevel::Reflect(r);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("parentDrag", parentDrag);
    r.field("parentEndDrag", parentEndDrag);
}

void TargetSwapLevel::Validate(fw::ValidationReport& report) const {
    SwapPairLevel::Validate(report);
    idiom::Need(report, {{"target1", &target1},
                       {"target2", &target2},
                       {"parentDrag", &parentDrag},
                       {"parentEndDrag", &parentEndDrag}});
}

void TargetSwapLevel::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void TargetSwapLevel::DragItem(int which) { idiom::FollowUnder(Dragged(which), parentDrag, true); }

void TargetSwapLevel::EndDragItem(int which) {
    fw::Node* dropped = Dragged(which);
    idiom::GoHome(dropped, parentEndDrag);
    if (!idiom::Dropped(dropped, which == 1 ? target1 : target2,
                        which == 1 ? radius1 : radius2)) {
        idiom::Miss(dropped, Default(which));
        return;
    }
    HideHint();
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    Solve(which);
    idiom::Report(this);
}

void TargetSwapLevel::Solve(int which) {
    idiom::Swap(Dragged(which), Default(3 - which), Other(which), Default(which));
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
