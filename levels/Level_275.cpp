/*
 * Update gives the zoom on the level's node its press sound while the level is live, with isAudio
 * as the state kept between frames; OnUpdate runs the win.
 */
#include "levels/Level_275.h"

#include "behaviours/Zoom.h"
#include "levels/LevelScript.h"
#include "levels/SwipePinch3Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_275);

void Level_275::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("audioClip", audioClip);
}

void Level_275::Update() {
    if (!script::Live(this)) return;
    script::ZoomPressSound(node()->GetComponent<ZoomIn>(), isAudio, audioClip);
}

void Level_275::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

}  // namespace game
