/*
 * Polls the node's zoom component while the level is live and plays the level sound once per
 * press.
 */
#include "levels/ZoomSoundLevel.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"

namespace game {

void ZoomSoundLevel::Reflect(fw::Reflector& r) { Level::Reflect(r); }

void ZoomSoundLevel::Update() {
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void ZoomSoundLevel::OnUpdate() {
    Level::OnUpdate();
    auto* zoom = node()->GetComponent<PinchZoomBase>();
    if (!zoom) return;
    if (!zoom->_bool) {
        // With no press, the sound is armed again and its source fetched for the next one.
        isPlaySound = false;
        audioSource = idiom::LevelAudio(this);
        return;
    }
    // A press with one finger waits here; the sound starts when a second touch lands.
    if (fw::Input::touchCount() != 2 || isPlaySound) return;
    isPlaySound = true;
    idiom::PlayLevelAudio(audioSource, true);
}

}  // namespace game
