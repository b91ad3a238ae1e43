// A sound in memory: 16-bit signed PCM at 44100 Hz, mono or stereo (interleaved left, right).
// Clips are loaded from WAV files (any format SDL reads, converted on load), built from
// samples, or made later (Deferred): such a clip knows its name, channels and length at once
// and makes its samples when first asked, or when a worker makes them (Make). Until then it
// is not Ready(); the silent device never asks. A clip never changes once its samples exist.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fw {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr int kSampleRate = 44100;  // frames per second of every clip

    // A clip from interleaved samples; channels is 1 or 2 (other values are taken as 1).
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    // Builds a shared clip from interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels,
                                                  std::vector<int16_t> samples);
    // A clip of frames sample frames whose samples make() gives when first needed (on any
    // thread, once). Samples of another length are cut or padded with silence to it.
    using Maker = std::function<std::vector<int16_t>()>;
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, size_t frames,
                                               Maker make);
    // Loads a WAV file and converts it to 16-bit 44100 Hz (mono stays mono, more than two
    // channels become stereo). name defaults to the file name without extension.
    // Null (and a log line) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path,
                                              const std::string& name = "");
    // Writes clip as a 16-bit PCM WAV file so developers can listen to it. False on failure.
    static bool WriteWav(const AudioClip& clip, const std::string& path);

    // The clip's name (what the played-clips record shows).
    const std::string& Name() const { return name_; }
    // 1 (mono) or 2 (stereo).
    int Channels() const { return channels_; }
    // Number of sample frames (one sample per channel each).
    size_t Frames() const { return frames_; }
    // Length in seconds.
    double Duration() const { return static_cast<double>(Frames()) / kSampleRate; }
    // True once the samples exist (always for clips made from samples or files).
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // Makes the samples now if they do not exist yet (waits for a worker already making
    // them). Thread-safe.
    void Make() const;
    // Interleaved samples; a deferred clip makes them first (see Make).
    const std::vector<int16_t>& Samples() const {
        if (!Ready()) Make();
        return samples_;
    }
    // Process-unique number of this clip (back-ends cache converted data by it).
    uint64_t Id() const { return id_; }

private:
    std::string name_;
    int channels_ = 1;
    size_t frames_ = 0;
    mutable std::vector<int16_t> samples_;
    mutable Maker make_;
    mutable std::mutex makeMutex_;
    mutable std::atomic<bool> ready_{true};
    uint64_t id_ = 0;
};

}  // namespace fw
