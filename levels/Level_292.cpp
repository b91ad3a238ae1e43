/*
 * Passes the pressed state of the node's ZoomOut to PressSound while the level is live; OnUpdate
 * runs the base step before DOWin.
 */
#include "levels/Level_292.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_292);

void Level_292::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("audioClip", audioClip);
}

void Level_292::Update() {
    if (!idiom::Live(this)) return;
    idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomOut>()), isAudio, audioClip);
}

void Level_292::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

}  // namespace game
