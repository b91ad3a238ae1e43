#include "levels/swap/PaintingSwapLevel.h"

#include "behaviours/Triggers.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void PaintingSwapLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.field("decoys", decoys);
    r.handler("DragPaint1", &PaintingSwapLevel::DragPaint1);
    r.handler("EndDragPaint1", &PaintingSwapLevel::EndDragPaint1);
    r.handler("DragPaint2", &PaintingSwapLevel::DragPaint2);
    r.handler("EndDragPaint2", &PaintingSwapLevel::EndDragPaint2);
    r.handler("DragDecoy", &PaintingSwapLevel::DragDecoy);
    r.handler("EndDragDecoy", &PaintingSwapLevel::EndDragDecoy);
}

void PaintingSwapLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void PaintingSwapLevel::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
    decoys_.Reset(decoys);
}

void PaintingSwapLevel::DragPaint1() {
    if (_boolDrag1) return;
    Drag(Paint1);
}

void PaintingSwapLevel::DragPaint2() {
    if (_boolDrag2) return;
    Drag(Paint2);
}

void PaintingSwapLevel::EndDragPaint1() {
    if (_boolDrag1) return;
    Drop(Paint1);
}

void PaintingSwapLevel::EndDragPaint2() {
    if (_boolDrag2) return;
    Drop(Paint2);
}

void PaintingSwapLevel::Drag(fw::Node* dragged) {
    if (hideHintOnDrag) HideHint();
    idiom::FollowUnder(dragged, ParentObj_2);
}

void PaintingSwapLevel::Trade() {
    idiom::SnapBack(Paint1, v2);
    idiom::SnapBack(Paint2, v1);
}

void PaintingSwapLevel::Drop(fw::Node* dragged) {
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
