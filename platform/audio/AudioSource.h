// AudioSource: the scene component that plays sound on its node. It wraps one AudioPlayer
// (clip, volume 0..1, loop) and reads the game clock, so "is playing" means the same in
// headless runs and on a sound card. Template shorthand: "audio": "tap" or
// {"clip": "water", "volume": 0.8, "loop": false, "playOnAwake": false}.
#pragma once
#include <memory>

#include "platform/audio/AudioPlayer.h"
#include "platform/scene/Component.h"

namespace fw {

class AudioSource : public Component {
    FW_CLASS(AudioSource)
public:
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Reflect(Reflector& r) override;
    void Start() override;
    void OnDisable() override;

    // Plays the clip from its start.
    void Play();
    // Plays c once at volumeScale x volume beside what already plays.
    void PlayOneShot(const ClipPtr& c, float volumeScale = 1);
    void Stop();
    // Holds the clip where it is / lets it go on (one-shots are not held).
    void Pause();
    void UnPause();
    bool IsPaused() const { return player_->IsPaused(); }
    // True while the clip (not paused) or a one-shot sounds (game clock).
    bool IsPlaying() const;
    void SetVolume(float v);
    AudioPlayer& Player() { return *player_; }

private:
    std::unique_ptr<AudioPlayer> player_ = std::make_unique<AudioPlayer>();
};

}  // namespace fw
