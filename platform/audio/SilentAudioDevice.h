// Sound output that plays nothing: every call succeeds and hands out fresh voice ids. Used by
// headless runs, tests and machines without a sound card.
#pragma once
#include "platform/audio/AudioDevice.h"

namespace fw {

class SilentAudioDevice : public AudioDevice {
public:
    // Returns a new voice id (never 0); nothing sounds.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    // Does nothing.
    void Stop(int voice) override {}
    // Does nothing.
    void SetVolume(int voice, float volume) override {}
    // Does nothing.
    void SetPaused(int voice, bool paused) override {}
    // Does nothing.
    void StopAll() override {}
    // "silent".
    const char* Name() const override { return "silent"; }

private:
    int nextVoice_ = 1;
};

}  // namespace fw
