/*
 * Gates a drag behind a pinch. Drag and Exit switch _bool, which lets Update shrink parentObject;
 * reaching the threshold sets _boolItem1, and only then does releasing Item win. _boolItem1 is not
 * lowered until Start, so the shrunken state lasts.
 */
#include "levels/Level_197.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_197);

// These shared constants replace the defaults written in the class. prevPos is static, so
// constructing any instance clears it for all of them.
Level_197::Level_197() {
    scale_factor = idiom::kPinchStep;
    MAXSCALE = idiom::kPinchMaxScale;
    MIN_SCALE = idiom::kPinchMinScale;
    prevPos = {0, 0, 0};
}

void Level_197::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("Item", Item);
    r.handler("Drag", &Level_197::Drag);
    r.handler("Exit", &Level_197::Exit);
    r.handler("DragItem", &Level_197::DragItem);
    r.handler("EndDragItem", &Level_197::EndDragItem);
}

void Level_197::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject},
                       {"Item", &Item}});
}

void Level_197::Start() {
    v = idiom::DefaultPosition(Item);
    _bool = _boolItem = _boolItem1 = false;
}

void Level_197::Drag() {
    _bool = true;
    HideHint();
}

void Level_197::Exit() { _bool = false; }

void Level_197::Update() {
    if (!_bool || _boolItem1 || !idiom::Live(this)) return;
    // Only a negative direction, fingers closing, goes on to scale; spreading them or holding
    // still changes nothing.
    if (idiom::PinchDirection() >= 0) return;
    if (idiom::PinchScale(parentObject, -1, scale_factor, MIN_SCALE, MAXSCALE) <=
        idiom::kPinchShrinkThreshold)
        _boolItem1 = true;
}

void Level_197::DragItem() {
    if (_boolItem) return;
    idiom::Follow(Item);
}

void Level_197::EndDragItem() {
    if (_boolItem) return;
    // The fork goes back in either case, and where it was released is not tested: _boolItem1 alone
    // decides between win and fail.
    idiom::SnapBack(Item, v);
    if (!_boolItem1) {
        idiom::PlayFail();
        return;
    }
    _boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
