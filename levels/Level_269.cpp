/*
 * Adds a tap response to the inherited pinch level: until _boolItem is set, a tap plays audioClip1
 * and shakes parentObject by kTapShake.
 */
#include "levels/Level_269.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_269);

namespace {
constexpr float kTapShake = 1;  // degrees each way
}

void Level_269::Reflect(fw::Reflector& r) {
    PinchScaleLevel::Reflect(r);
    r.field("audioClip1", audioClip1);
    r.handler("TapItem", &Level_269::TapItem);
}

void Level_269::TapItem() {
    if (_boolItem) return;
    idiom::PlayClip(audioClip1);
    idiom::Shake(parentObject, kTapShake);
}

}  // namespace game
