// Sound output on the sound card through the mixer library: 44100 Hz, 32 channels. Each clip
// is converted once to the card's format and kept for the device's lifetime, so a clip may be
// dropped by its owner while it still sounds. Voice ids map to mixer channels; a channel reused
// by a newer voice is never stopped through an old id.
// A clip whose samples are not made yet is handed to the clip worker and its voice waits:
// Update starts it once the clip is ready (a looping one whenever that is; a one-shot only
// within kLateSeconds, else it is dropped silently). Play never waits for a clip.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace fw {

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;  // mixer channels, i.e. sounds at once

    // Opens the sound card; null (and error set to the reason) when it cannot be opened.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    // Starts clip on a free channel (volume 0..1); 0 when all channels sound already.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    // Halts the voice's channel if the voice still owns it.
    void Stop(int voice) override;
    // Sets the channel volume (0..1) if the voice still owns its channel.
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    // Halts every channel.
    void StopAll() override;
    // "mixer".
    const char* Name() const override { return "mixer"; }
    bool Update() override;

    // A one-shot whose clip is not ready this long after Play is not played at all.
    static constexpr double kLateSeconds = 0.3;

private:
    struct Waiting {
        int voice = 0;
        std::weak_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        uint64_t askedMs = 0;
    };
    int Start(const AudioClip& clip, float volume, bool loop, int voice);
    int NewVoiceId();
    Waiting* WaitingVoice(int voice);
    std::vector<Waiting> waiting_;

    struct Converted {
        std::vector<uint8_t> data;  // PCM in the card's format
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int voice) const;  // -1 when the voice no longer owns a channel

    bool opened_ = false;
    bool startedAudioSubsystem_ = false;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    int nextVoice_ = 1;
    std::vector<int> channelVoice_ = std::vector<int>(kChannels, 0);
    std::unordered_map<uint64_t, std::unique_ptr<Converted>> chunks_;
};

}  // namespace fw
