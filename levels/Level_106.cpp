/*
 * Runs a drag with two alternative targets and a side tap that wins nothing. Start stores the
 * dragged item's home position, which a missed drop hands to idiom::Miss. A drop near either
 * target files a report, and OnUpdate answers a report by shrinking the pile and running the win
 * check when the tween completes.
 */
#include "levels/Level_106.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Level_106);

void Level_106::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("clother", clother);
    r.field("tree", tree);
    r.field("rectTree", rectTree);
    r.field("offset", offset);
    r.handler("DragItem", &Level_106::DragItem);
    r.handler("EndDragItemWithTarget", &Level_106::EndDragItemWithTarget);
    r.handler("TapTree", &Level_106::TapTree);
}

void Level_106::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"clother", &clother},
                       {"tree", &tree},
                       {"rectTree", &rectTree}});
}

void Level_106::Start() { posDefault = idiom::DefaultPosition(objDrag); }

// The report does not run the base: the pile shrinks away, then the win check.
void Level_106::OnUpdate() {
    // With no pile there is no tween to wait for, so the win check runs at once.
    if (!clother) {
        idiom::WinCheck();
        return;
    }
    fw::Tw::Scale(clother, 0.f, kShrinkSeconds)->OnComplete([] { idiom::WinCheck(); });
}

void Level_106::DragItem() {
    HideHint();
    idiom::FollowZ(objDrag);
}

void Level_106::EndDragItemWithTarget() {
    if (idiom::Dropped(objDrag, target1, offset) || idiom::Dropped(objDrag, target2, offset)) {
        idiom::Report(this);
        idiom::LockRelay(objDrag);
        return;
    }
    idiom::Miss(objDrag, posDefault);
}

void Level_106::TapTree() {
    idiom::PlayTap();
    HideHint();
    // The button stays off until the shake completes, so taps cannot pile up shakes; the callback
    // holds its own Ref and needs nothing from the level.
    idiom::SetButton(tree, false);
    fw::Ref<fw::Node> btn = tree;
    idiom::Shake(rectTree, kTreeShake)->OnComplete([btn] { idiom::SetButton(btn.get(), true); });
}

}  // namespace game
