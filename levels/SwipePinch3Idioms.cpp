/*
 * Turns a held press into a single start; the caller keeps isAudio between frames, since nothing
 * is stored here.
 */
#include "levels/SwipePinch3Idioms.h"

#include "behaviours/Zoom.h"
#include "levels/LevelScript.h"

namespace game::script {

bool ZoomPressSound(const PinchZoomBase* zoom, bool& isAudio, const fw::ClipPtr& clip) {
    if (!zoom || !zoom->_bool) {
        isAudio = false;
        return false;
    }
    if (!isAudio) {
        isAudio = true;
        PlayClip(clip);
    }
    return true;
}

}  // namespace game::script
