#include "levels/swap/PairTradeLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void PairTradeLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.handler("DragPaint1", &PairTradeLevel::DragPaint1);
    r.handler("EndDragPaint1", &PairTradeLevel::EndDragPaint1);
    r.handler("DragPaint2", &PairTradeLevel::DragPaint2);
    r.handler("EndDragPaint2", &PairTradeLevel::EndDragPaint2);
}

void PairTradeLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void PairTradeLevel::Start() {
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
    boolItem = false;
}

void PairTradeLevel::DragPaint1() {
    if (boolItem) return;
    idiom::FollowUnder(Paint1, ParentObj_2);
}

void PairTradeLevel::DragPaint2() {
    if (boolItem) return;
    idiom::FollowUnder(Paint2, ParentObj_2);
}

void PairTradeLevel::EndDragPaint1() {
    if (boolItem) return;
    Drop(Paint1, v1);
}

void PairTradeLevel::EndDragPaint2() {
    if (boolItem) return;
    Drop(Paint2, v2);
}

void PairTradeLevel::Drop(fw::Node* dragged, fw::Vec2 home) {
    idiom::GoHome(dragged, ParentObj_1);
    if (!idiom::Dropped(Paint1, Paint2, kRadius)) {
        idiom::Miss(dragged, home);
        return;
    }
    idiom::SnapBack(Paint1, v2);
    idiom::SnapBack(Paint2, v1);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// The child got the coffee and Dad the glass of milk. Dropping either drink onto the other makes
// them trade places and solves the level; a drop elsewhere sends only the dragged drink home.
FW_LEVEL(Level_219, PairTradeLevel);

}  // namespace game
