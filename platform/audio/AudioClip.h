// A sound in memory: 16-bit signed PCM at 44100 Hz, mono or stereo (interleaved left, right).
// Clips are loaded from WAV files (any format SDL reads, converted on load), built from
// samples, or synthesised (ClipSynth). A clip never changes after it is made.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;  // frames per second of every clip

    // A clip from interleaved samples; channels is 1 or 2 (other values are taken as 1).
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    // Builds a shared clip from interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels,
                                                  std::vector<int16_t> samples);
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
    size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Length in seconds.
    double Duration() const { return static_cast<double>(Frames()) / kSampleRate; }
    // Interleaved samples.
    const std::vector<int16_t>& Samples() const { return samples_; }
    // Process-unique number of this clip (back-ends cache converted data by it).
    uint64_t Id() const { return id_; }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<int16_t> samples_;
    uint64_t id_ = 0;
};

}  // namespace fw
