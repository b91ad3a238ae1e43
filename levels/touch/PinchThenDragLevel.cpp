#include "levels/touch/PinchThenDragLevel.h"

#include "idioms/Idioms.h"

namespace game {

void PinchThenDragLevel::Reflect(fw::Reflector& r) {
    PinchScaleLevel::Reflect(r);
    r.field("Item", Item);
    r.field("pressHidesHint", pressHidesHint);
    r.handler("DragItem", &PinchThenDragLevel::DragItem);
    r.handler("EndDragItem", &PinchThenDragLevel::EndDragItem);
}

void PinchThenDragLevel::Validate(fw::ValidationReport& report) const {
    PinchScaleLevel::Validate(report);
    idiom::Need(report, {{"Item", &Item}});
}

void PinchThenDragLevel::Start() {
    home = idiom::DefaultPosition(Item);
    _bool = _boolItem = shaped = false;
}

void PinchThenDragLevel::Drag() {
    PinchScaleLevel::Drag();
    if (pressHidesHint) HideHint();
}

void PinchThenDragLevel::DragItem() {
    if (_boolItem) return;
    idiom::Follow(Item);
}

void PinchThenDragLevel::EndDragItem() {
    if (_boolItem) return;
    idiom::SnapBack(Item, home);
    if (!shaped) {
        idiom::PlayFail();
        return;
    }
    _boolItem = true;
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// The patient is a ladybird far too small for the doctor's needle: spread two fingers on the bed
// to blow her up (twice her size), then bring the syringe over.
FW_LEVEL(Level_41, PinchThenDragLevel);
// The cake is far too big to eat: pinch two fingers on it to shrink it (half its size), then
// bring the fork over.
FW_LEVEL(Level_197, PinchThenDragLevel);

}  // namespace game
