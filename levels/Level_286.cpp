/*
 * Passes the pressed state of the node's ZoomOut to PressSound on each Update while the level is
 * live, with isAudio kept between calls.
 */
#include "levels/Level_286.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_286);

void Level_286::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("audioClip", audioClip);
}

void Level_286::Update() {
    if (!idiom::Live(this)) return;
    idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomOut>()), isAudio, audioClip);
}

void Level_286::OnUpdate() { Level::OnUpdate(); }

}  // namespace game
