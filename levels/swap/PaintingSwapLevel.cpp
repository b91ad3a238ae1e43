#include "levels/swap/PaintingSwapLevel.h"

#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void PaintingSwapLevel::Reflect(fw::Reflector& r) {
    PaintPairLevel::Reflect(r);
    r.field("decoys", decoys);
    r.handler("DragDecoy", &PaintingSwapLevel::DragDecoy);
    r.handler("EndDragDecoy", &PaintingSwapLevel::EndDragDecoy);
}

void PaintingSwapLevel::Start() {
    PaintPairLevel::Start();
    decoys_.Reset(decoys);
}

void PaintingSwapLevel::DragPaint(int which) {
    if (which == 1 ? _boolDrag1 : _boolDrag2) return;
    if (hideHintOnDrag) HideHint();
    idiom::FollowUnder(Paint(which), ParentObj_2);
}

void PaintingSwapLevel::Trade() {
    idiom::SnapBack(Paint1, v2);
    idiom::SnapBack(Paint2, v1);
}

void PaintingSwapLevel::EndDragPaint(int which) {
    if (which == 1 ? _boolDrag1 : _boolDrag2) return;
    fw::Node* dragged = Paint(which);
    const bool met =
        meetOnContact ? Trigger_Paint::_boolPaint
                      : idiom::Passes(idiom::Drop::Inside, idiom::Distance(Paint1, Paint2),
                                       idiom::kDropRadius);
    idiom::GoHome(dragged, ParentObj_1);
    if (!met) {
        idiom::SnapBack(Paint1, v1);
        idiom::SnapBack(Paint2, v2);
        idiom::PlayFail();
        return;
    }
    Trade();
    _boolDrag1 = _boolDrag2 = true;
    if (!hideHintOnDrag) HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// Two paintings hang in each other's place. Dropping either one onto the other makes them trade
// places and solves the level; a drop elsewhere sends both home.
FW_LEVEL(Level_115, PaintingSwapLevel);

}  // namespace game
