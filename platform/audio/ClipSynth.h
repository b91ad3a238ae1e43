// The game's sounds, synthesised when first needed so no sound files ship: effects (taps, fail
// buzzes, chimes, whooshes...), short win jingles and three looping music tracks. Every clip
// is 16-bit 44100 Hz; effects are mono, music is stereo and loops without a seam. The output
// depends only on the name: the same name always gives the same samples.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace fw {

// What a clip will be, known before it is made.
struct ClipShape {
    int channels = 1;
    size_t frames = 0;         // sample frames (the clip's length)
    uint64_t fingerprint = 0;  // of its recipe and of the synthesiser's version
};

class ClipSynth {
public:
    // The version of the rendering code: raise it when a change makes other samples from the
    // same recipes (stored clips with another version are made again).
    static constexpr int kVersion = 1;

    // Builds the clip called name; null for a name not in Names().
    static std::shared_ptr<AudioClip> MakeClip(const std::string& name);
    // The clip's shape without making it (cheap); false for an unknown name.
    static bool Shape(const std::string& name, ClipShape& shape);
    // Makes the clip's interleaved samples; false for an unknown name. Thread-safe.
    static bool Render(const std::string& name, std::vector<int16_t>& samples);
    // Every clip name the synth knows, effects first, then the music tracks.
    static const std::vector<std::string>& Names();
    // True for the looping music tracks ("music_home", "music_level", "music_select").
    static bool IsMusic(const std::string& name);
};

}  // namespace fw
