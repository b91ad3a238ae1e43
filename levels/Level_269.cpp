#include "levels/Level_269.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_269);

namespace {
constexpr float kTapShake = 1;  // degrees each way
}

Level_269::Level_269() {
    scale_factor = script::kPinchStep;
    MAXSCALE = script::kPinchMaxScale;
    MIN_SCALE = script::kPinchMinScale;
    prevPos = {0, 0, 0};
}

void Level_269::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("audioClip", audioClip);
    r.field("audioClip1", audioClip1);
    r.handler("Drag", &Level_269::Drag);
    r.handler("Exit", &Level_269::Exit);
    r.handler("TapItem", &Level_269::TapItem);
}

void Level_269::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject}});
}

void Level_269::Drag() {
    _bool = true;
    if (!isAudio) {
        isAudio = true;
        script::PlayClip(audioClip);
    }
}

void Level_269::Exit() {
    _bool = false;
    isAudio = false;
}

void Level_269::TapItem() {
    if (_boolItem) return;
    script::PlayClip(audioClip1);
    script::Shake(parentObject, kTapShake);
}

void Level_269::Update() {
    if (!_bool || _boolItem || !script::Live(this)) return;
    if (script::PinchDirection() >= 0) return;
    if (script::PinchScale(parentObject, -1, scale_factor, MIN_SCALE, MAXSCALE) <=
        script::kPinchShrinkThreshold) {
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
}

}  // namespace game
