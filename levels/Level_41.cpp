/*
 * Runs a two-stage puzzle: a spread scales parentObject, and only then does releasing the syringe
 * win. Drag and Exit switch _bool, which lets Update read the pinch; Update latches _bool1 once
 * the scale is large enough, and EndDrag tests that latch. _boolItem ends the syringe's dragging
 * after the win.
 */
#include "levels/Level_41.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_41);

Level_41::Level_41() {
    // These replace the initial values given in the class, so changing the numbers there has no
    // effect on a constructed level.
    scale_factor = idiom::kPinchStep;
    MAXSCALE = idiom::kPinchMaxScale;
    MIN_SCALE = idiom::kPinchMinScale;
    prevPos = {0, 0, 0};
}

void Level_41::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("Shyringe", Shyringe);
    r.handler("Drag", &Level_41::Drag);
    r.handler("Exit", &Level_41::Exit);
    r.handler("DragApple", &Level_41::DragApple);
    r.handler("EndDrag", &Level_41::EndDrag);
}

void Level_41::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject},
                       {"Shyringe", &Shyringe}});
}

void Level_41::Start() {
    v = idiom::DefaultPosition(Shyringe);
    flags::Level_41::ClearAtStart();
    _bool = _bool1 = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_41::Drag() { _bool = true; }

void Level_41::Exit() { _bool = false; }

void Level_41::Update() {
    if (!_bool || _bool1 || !idiom::Live(this)) return;
    if (idiom::PinchDirection() <= 0) return;
    idiom::PlayLevelAudio(audioSource, true);
    // The scale returned by this step is tested at once; reaching the threshold sets the latch,
    // and later updates return before reading the pinch.
    if (idiom::PinchScale(parentObject, 1, scale_factor, MIN_SCALE, MAXSCALE) >=
        idiom::kPinchGrowThreshold)
        _bool1 = true;
}

void Level_41::DragApple() {
    if (_boolItem) return;
    idiom::Follow(Shyringe);
}

void Level_41::EndDrag() {
    if (_boolItem) return;
    // The syringe goes home on a win as well as on a fail. No drop target is tested: after the
    // zoom, letting go anywhere solves the level.
    idiom::SnapBack(Shyringe, v);
    if (!_bool1) {
        idiom::PlayFail();
        return;
    }
    _boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
