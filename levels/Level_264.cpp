#include "levels/Level_264.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_264);

Level_264::Level_264() {
    scale_factor = script::kPinchStep;
    MAXSCALE = script::kPinchMaxScale;
    MIN_SCALE = script::kPinchMinScale;
    prevPos = {0, 0, 0};
}

void Level_264::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_264::Drag);
    r.handler("Exit", &Level_264::Exit);
}

void Level_264::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject}});
}

void Level_264::Drag() {
    _bool = true;
    if (!isAudio) {
        isAudio = true;
        script::PlayClip(audioClip);
    }
}

void Level_264::Exit() {
    _bool = false;
    isAudio = false;
}

void Level_264::Update() {
    if (!_bool || _boolItem || !script::Live(this)) return;
    if (script::PinchDirection() <= 0) return;
    if (script::PinchScale(parentObject, 1, scale_factor, MIN_SCALE, MAXSCALE) >=
        script::kPinchGrowThreshold) {
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
