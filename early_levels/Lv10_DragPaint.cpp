/*
 * Two drag handlers and two drop handlers feed the shared Drag and EndDrag, each passing its
 * painting and that painting's lock. Start stores both home positions, and EndDrag uses them
 * twice: straight to undo a miss, crossed to make the swap. A successful drop sets both locks,
 * which ends dragging for either painting, and starts DelayPaint for the delayed changes in the
 * room.
 */
#include "early_levels/Lv10_DragPaint.h"

#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/TrueFall.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv10_DragPaint);

void Lv10_DragPaint::Reflect(fw::Reflector& r) {
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    r.field("I_Paint", I_Paint);
    r.field("Broom1", Broom1);
    r.field("Broom2", Broom2);
    r.field("Broom3", Broom3);
    r.field("Nc", Nc);
    r.field("Nc1", Nc1);
    r.field("v", v);
    r.field("v1", v1);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.handler("DragPaint1", &Lv10_DragPaint::DragPaint1);
    r.handler("DragPaint2", &Lv10_DragPaint::DragPaint2);
    r.handler("EndDragPaint1", &Lv10_DragPaint::EndDragPaint1);
    r.handler("EndDragPaint2", &Lv10_DragPaint::EndDragPaint2);
}

void Lv10_DragPaint::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1}, {"Paint2", &Paint2}, {"ParentObj_1", &ParentObj_1},
                         {"ParentObj_2", &ParentObj_2}, {"I_Paint", &I_Paint},
                         {"Broom1", &Broom1}, {"Broom2", &Broom2}, {"Broom3", &Broom3},
                         {"Nc", &Nc}, {"Nc1", &Nc1}});
}

void Lv10_DragPaint::Start() {
    _boolDrag1 = _boolDrag2 = false;
    rect = idiom::RectOf(Paint1.get());
    rect1 = idiom::RectOf(Paint2.get());
    v = idiom::DefaultPosition(Paint1.get());
    v1 = idiom::DefaultPosition(Paint2.get());
}

void Lv10_DragPaint::DragPaint1() { Drag(Paint1.get(), _boolDrag1); }
void Lv10_DragPaint::DragPaint2() { Drag(Paint2.get(), _boolDrag2); }
void Lv10_DragPaint::EndDragPaint1() { EndDrag(Paint1.get(), _boolDrag1); }
void Lv10_DragPaint::EndDragPaint2() { EndDrag(Paint2.get(), _boolDrag2); }

// The lock comes in by value, so this only reads it; EndDrag sets the members themselves.
void Lv10_DragPaint::Drag(fw::Node* paint, bool locked) {
    if (locked) return;
    idiom::DragFollowWithParent(paint, ParentObj_2.get());
}

void Lv10_DragPaint::EndDrag(fw::Node* paint, bool locked) {
    if (locked) return;
    // The painting goes back under its home parent before any snap, because v and v1 are local
    // positions and would mean another place under the drag parent. This happens on a miss and on
    // a hit alike.
    idiom::ReturnToHomeParent(paint, ParentObj_1.get());
    if (!Trigger_Paint::_boolPaint) {
        // Both are put back whichever was dragged; for the one that never moved this changes
        // nothing.
        idiom::SnapBack(Paint1.get(), v);
        idiom::SnapBack(Paint2.get(), v1);
        idiom::PlayFailSound();
        return;
    }
    // Each takes the other's place.
    idiom::SnapBack(Paint1.get(), v1);
    idiom::SnapBack(Paint2.get(), v);
    // Both locks rise together, since the painting that was not dragged has moved too and must not
    // be picked up again.
    _boolDrag1 = _boolDrag2 = true;
    TrueFall::_boolTrue = true;
    Player::_boolPlayer = true;
    ManaHint::_boolHintOff = true;
    StartRoutine(DelayPaint());
}

fw::Routine Lv10_DragPaint::DelayPaint() {
    co_await fw::WaitSeconds(kFirstDelay);
    idiom::Show(I_Paint.get());
    idiom::Swap(Broom1.get(), Broom2.get());
    // The second wait starts when the first ends, so these swaps come 0.65 + 0.8 = 1.45 s after
    // the drop. Broom2 is on view only between the two waits.
    co_await fw::WaitSeconds(kSecondDelay);
    idiom::Swap(Broom2.get(), Broom3.get());
    idiom::Swap(Nc.get(), Nc1.get());
}

}  // namespace game
