/*
 * Swaps the two separate muffs for the one-piece earmuffs during a drag, then decides at the
 * release by distance from the ears. Here being far away is the success, and a release nearby
 * undoes the swap.
 */
#include "levels/Level_150.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_150);

void Level_150::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("Paint3", Paint3);
    r.field("Pos", Pos);
    r.field("HeadPhone", HeadPhone);
    r.field("ParentObj", ParentObj);
    r.field("ParentObj1", ParentObj1);
    r.handler("DragPaint", &Level_150::DragPaint);
    r.handler("EndDragPaint", &Level_150::EndDragPaint);
}

void Level_150::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"Paint3", &Paint3},
                       {"Pos", &Pos},
                       {"HeadPhone", &HeadPhone},
                       {"ParentObj", &ParentObj},
                       {"ParentObj1", &ParentObj1}});
}

void Level_150::Start() { v = idiom::DefaultPosition(Paint3); }

void Level_150::DragPaint() {
    if (boolDrag1) return;
    idiom::HideAll({Paint1, Paint2});
    idiom::Show(Paint3);
    idiom::FollowUnder(Paint3, ParentObj);
}

void Level_150::EndDragPaint() {
    if (boolDrag1) return;
    // Runs for both outcomes. It comes before SnapBack because v is a local position, read at
    // Start, and fits only under the home parent.
    idiom::GoHome(Paint3, ParentObj1);
    // Drop::Away turns the test round: let go at 0.9 the earmuffs are off, at 0.5 they go back.
    if (idiom::Dropped(Paint3, Pos, kAwayRadius, idiom::Drop::Away)) {
        idiom::Replace(Paint3, HeadPhone);
        HideHint();
        idiom::WinCheck();
        return;
    }
    idiom::SnapBack(Paint3, v);
    idiom::Hide(Paint3);
    idiom::ShowAll({Paint1, Paint2});
    idiom::PlayFail();
}

}  // namespace game
