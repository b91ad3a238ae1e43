/*
 * Splits the gesture in two: the handlers only raise and lower the press flag, and the frame
 * update does the scaling while it is up. A new press rearms the clip, but nothing here lowers
 * `_boolItem` again, so the scale stays put after the solve.
 */
#include "levels/PinchScaleLevel.h"

#include "levels/LevelScript.h"

namespace game {

PinchScaleLevel::PinchScaleLevel(bool grow) : grow_(grow) {
    scale_factor = script::kPinchStep;
    MAXSCALE = script::kPinchMaxScale;
    MIN_SCALE = script::kPinchMinScale;
}

void PinchScaleLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("audioClip", audioClip);
    r.handler("Drag", &PinchScaleLevel::Drag);
    r.handler("Exit", &PinchScaleLevel::Exit);
}

void PinchScaleLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject}});
}

void PinchScaleLevel::Drag() {
    _bool = true;
    if (!isAudio) {
        isAudio = true;
        script::PlayClip(audioClip);
    }
}

void PinchScaleLevel::Exit() {
    _bool = false;
    isAudio = false;
}

void PinchScaleLevel::Update() {
    if (!_bool || _boolItem || !script::Live(this)) return;
    const int dir = script::PinchDirection();
    // A grow level lets only a positive direction through, a shrink level only a negative one;
    // zero stops both.
    if (grow_ ? dir <= 0 : dir >= 0) return;
    const float scale =
        script::PinchScale(parentObject, grow_ ? 1 : -1, scale_factor, MIN_SCALE, MAXSCALE);
    if (grow_ ? scale >= script::kPinchGrowThreshold : scale <= script::kPinchShrinkThreshold) {
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
