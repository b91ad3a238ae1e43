/*
 * Finds the node's own audio source in Start and plays it at once; the lookup must come first,
 * since the play reads audioSource.
 */
#include "early_levels/Lv25_Sound.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv25_Sound);

void Lv25_Sound::Reflect(fw::Reflector& r) { r.field("audioSource", audioSource); }

void Lv25_Sound::Start() {
    audioSource = idiom::OwnAudioSource(this);
    idiom::PlayOwnSound(audioSource.get(), nullptr, true);
}

}  // namespace game
