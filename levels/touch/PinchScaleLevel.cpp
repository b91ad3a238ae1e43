#include "levels/touch/PinchScaleLevel.h"

#include "idioms/Idioms.h"

namespace game {

PinchScaleLevel::PinchScaleLevel() {
    scale_factor = idiom::kPinchStep;
    MAXSCALE = idiom::kPinchMaxScale;
    MIN_SCALE = idiom::kPinchMinScale;
}

void PinchScaleLevel::Reflect(fw::Reflector& r) {
    TouchLevel::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("audioClip", audioClip);
    r.field("grow", grow);
    r.field("scale_factor", scale_factor);
    r.field("MAXSCALE", MAXSCALE);
    r.field("MIN_SCALE", MIN_SCALE);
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
        idiom::PlayClip(audioClip);
    }
}

void PinchScaleLevel::Exit() {
    _bool = false;
    isAudio = false;
}

void PinchScaleLevel::Update() {
    if (!_bool || shaped || !idiom::Live(this)) return;
    const int dir = idiom::PinchDirection();
    if (grow ? dir <= 0 : dir >= 0) return;
    idiom::PlayLevelAudio(idiom::LevelAudio(this), true);
    const float scale =
        idiom::PinchScale(parentObject, grow ? 1 : -1, scale_factor, MIN_SCALE, MAXSCALE);
    if (grow ? scale >= idiom::kPinchGrowThreshold : scale <= idiom::kPinchShrinkThreshold) {
        shaped = true;
        OnShaped();
    }
}

void PinchScaleLevel::OnShaped() {
    _boolItem = true;
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// Spread two fingers on the picture to blow it up; at twice its size the level is solved. Pinching
// it smaller does nothing.
FW_LEVEL(Level_264, PinchScaleLevel);

}  // namespace game
