/*
 * Update watches the press state of the ZoomIn component to play audioClip, with isAudio kept
 * between frames so one press sounds once; OnUpdate runs the win.
 */
#include "levels/Level_275.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_275);

void Level_275::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("audioClip", audioClip);
}

void Level_275::Update() {
    if (!idiom::Live(this)) return;
    idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomIn>()), isAudio, audioClip);
}

void Level_275::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

}  // namespace game
