/*
 * Drag and Exit only record whether the pinch area is pressed; Update reads that flag and does the
 * scaling. The win comes by another road, from a step report to OnUpdate.
 */
#include "levels/Level_240.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_240);

Level_240::Level_240() {
    // The shared idiom limits replace the initial values given in the header.
    scale_factor = idiom::kPinchStep;
    MAXSCALE = idiom::kPinchMaxScale;
    MIN_SCALE = idiom::kPinchMinScale;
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
    // isAudio holds the clip to one play until Exit clears it, however often Drag is called.
    if (!isAudio) {
        isAudio = true;
        idiom::PlayClip(audioClip);
    }
}

void Level_240::Exit() {
    _bool = false;
    isAudio = false;
}

void Level_240::Update() {
    if (!_bool || !idiom::Live(this)) return;
    const int dir = idiom::PinchDirection();
    // s refers to the node's own scale, so writing it below scales the node; z is saved first so
    // that the clamps can put it back unchanged.
    fw::Vec3& s = parentObject->localScale;
    const float z = s.z;
    if (dir < 0) {
        if (idiom::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) <=
            idiom::kPinchShrinkThreshold)
            s = {idiom::kPinchShrinkThreshold, idiom::kPinchShrinkThreshold, z};
    } else if (dir > 0 && isZoomOut) {
        // A spread counts only with isZoomOut; a step past the threshold is pulled back to it.
        if (idiom::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) >=
            idiom::kPinchGrowThreshold)
            s = {idiom::kPinchGrowThreshold, idiom::kPinchGrowThreshold, z};
    }
    // Copied last, so objZoom gets the clamped scale.
    objZoom->localScale = parentObject->localScale;
}

void Level_240::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

}  // namespace game
