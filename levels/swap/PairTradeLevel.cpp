#include "levels/swap/PairTradeLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void PairTradeLevel::Start() {
    PaintPairLevel::Start();
    boolItem = false;
}

void PairTradeLevel::DragPaint(int which) {
    if (boolItem) return;
    idiom::FollowUnder(Paint(which), ParentObj_2);
}

void PairTradeLevel::EndDragPaint(int which) {
    if (boolItem) return;
    fw::Node* dragged = Paint(which);
    idiom::GoHome(dragged, ParentObj_1);
    if (!idiom::Dropped(Paint1, Paint2, kRadius)) {
        idiom::Miss(dragged, which == 1 ? v1 : v2);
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
