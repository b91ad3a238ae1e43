/*
 * Drag and Exit only record whether the picture is pressed; Update does the scaling on each frame
 * of the press and solves the level once the scale crosses the threshold for its direction.
 */
#include "levels/PinchScaleLevel.h"

#include "idioms/Idioms.h"

namespace game {

PinchScaleLevel::PinchScaleLevel(bool grow) : grow_(grow) {
    scale_factor = idiom::kPinchStep;
    MAXSCALE = idiom::kPinchMaxScale;
    MIN_SCALE = idiom::kPinchMinScale;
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
    // Drag can fire many times in one press; isAudio limits the clip to the first call until Exit
    // clears it.
    if (!isAudio) {
        isAudio = true;
        idiom::PlayClip(audioClip);
    }
}

void PinchScaleLevel::Exit() {
    _bool = false;
    isAudio = false;
}

void PinchScaleLevel::Update() {
    if (!_bool || _boolItem || !idiom::Live(this)) return;
    const int dir = idiom::PinchDirection();
    // Only the wanted direction passes: with grow_ true, a dir of 0 or -1 leaves the scale alone.
    if (grow_ ? dir <= 0 : dir >= 0) return;
    const float scale =
        idiom::PinchScale(parentObject, grow_ ? 1 : -1, scale_factor, MIN_SCALE, MAXSCALE);
    if (grow_ ? scale >= idiom::kPinchGrowThreshold : scale <= idiom::kPinchShrinkThreshold) {
        // Later frames return at the top, which freezes the scale and keeps the win check from
        // repeating.
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
