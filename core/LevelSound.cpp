/*
 * Starts the audio source beside it when Level::Win swaps the pictures.
 */
#include "core/LevelSound.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(LevelSound);

void LevelSound::Reflect(fw::Reflector& r) {
    r.field("audioSource", audioSource);
    r.handler("PlayWinSound", &LevelSound::PlayWinSound);
}

void LevelSound::Start() { audioSource = GetComponent<fw::AudioSource>(); }

void LevelSound::PlayWinSound() {
    if (!SoundManager::instance || !SoundManager::instance->soundEnable) return;
    // Covers a call that comes before Start or after Start found no source; if there is still
    // none, nothing plays.
    if (!audioSource) audioSource = GetComponent<fw::AudioSource>();
    if (audioSource) audioSource->Play();
}

}  // namespace game
