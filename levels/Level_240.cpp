/*
 * Drag and Exit only mark whether the pinch area is pressed; Update reads that mark and does the
 * scaling on parentObject, then copies the result to objZoom. The win does not depend on the zoom:
 * OnUpdate runs the check whatever the scale is.
 */
#include "levels/Level_240.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_240);

Level_240::Level_240() {
    scale_factor = script::kPinchStep;
    MAXSCALE = script::kPinchMaxScale;
    MIN_SCALE = script::kPinchMinScale;
    prevPos = {0, 0, 0};
}

void Level_240::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("parentObject", parentObject);
    r.field("objZoom", objZoom);
    r.field("audioClip", audioClip);
    r.field("isZoomOut", isZoomOut);
    r.handler("Drag", &Level_240::Drag);
    r.handler("Exit", &Level_240::Exit);
}

void Level_240::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject},
                       {"objZoom", &objZoom}});
}

void Level_240::Drag() {
    _bool = true;
    // Drag may be called repeatedly within one press, so isAudio keeps the clip from restarting
    // until Exit clears it.
    if (!isAudio) {
        isAudio = true;
        script::PlayClip(audioClip);
    }
}

void Level_240::Exit() {
    _bool = false;
    isAudio = false;
}

void Level_240::Update() {
    if (!_bool || !script::Live(this)) return;
    const int dir = script::PinchDirection();
    fw::Vec3& s = parentObject->localScale;
    // Saved before PinchScale runs, so that pinning x and y at a threshold keeps the z scale the
    // node had.
    const float z = s.z;
    if (dir < 0) {
        if (script::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) <=
            script::kPinchShrinkThreshold)
            s = {script::kPinchShrinkThreshold, script::kPinchShrinkThreshold, z};
    } else if (dir > 0 && isZoomOut) {
        if (script::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) >=
            script::kPinchGrowThreshold)
            s = {script::kPinchGrowThreshold, script::kPinchGrowThreshold, z};
    }
    // Also reached when dir is 0, so objZoom matches parentObject even if the fingers rest.
    objZoom->localScale = parentObject->localScale;
}

void Level_240::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

}  // namespace game
