#include "levels/Level_43.h"

#include "behaviours/Zoom.h"
#include "levels/LevelScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_43);

void Level_43::Reflect(fw::Reflector& r) { Level::Reflect(r); }

void Level_43::Update() {
    if (!script::Live(this)) return;
    OnUpdate();
}

void Level_43::OnUpdate() {
    Level::OnUpdate();
    auto* zoom = node()->GetComponent<ZoomOut>();
    if (!zoom) return;
    if (!zoom->_bool) {
        isPlaySound = false;
        audioSource = script::LevelAudio(this);
        return;
    }
    if (fw::Input::touchCount() != 2 || isPlaySound) return;
    isPlaySound = true;
    script::PlayLevelAudio(audioSource, true);
}

}  // namespace game
