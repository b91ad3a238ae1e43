// LevelSound: a level's own win sound. It plays the audio source on its node (which carries
// the clip and volume, template "audio": "win2"), and only while the sound switch is on.
#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace game {

class LevelSound : public fw::Component {
    FW_CLASS(LevelSound)
public:
    // The audio source on the same node, looked up when first enabled.
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    // Plays the win sound from its start when the sound switch is on.
    void PlayWinSound();
};

}  // namespace game
