// SwipePinch3Idioms: what the zoom-polling levels share. Their node carries one of the pinch
// zoom components, which does the zooming and the winning; the level script only listens to
// whether the fingers are on it and plays its own clip once for each press.
#pragma once
#include "platform/scene/Reflect.h"

namespace game {
class PinchZoomBase;
}

namespace game::script {

// One frame of the press sound: while zoom reports a press (_bool), plays clip once and raises
// isAudio; when the press is over (or there is no zoom component) isAudio is cleared so the
// next press plays again. Returns zoom's _bool (false without a component).
bool ZoomPressSound(const PinchZoomBase* zoom, bool& isAudio, const fw::ClipPtr& clip);

}  // namespace game::script
