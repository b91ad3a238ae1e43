// The game's sounds, synthesised at start-up so no sound files ship: effects (taps, fail
// buzzes, chimes, whooshes...), short win jingles and three looping music tracks. Every clip
// is 16-bit 44100 Hz; effects are mono, music is stereo and loops without a seam. The output
// depends only on the name: the same name always gives the same samples.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace fw {

class ClipSynth {
public:
    // Builds the clip called name; null for a name not in Names().
    static std::shared_ptr<AudioClip> MakeClip(const std::string& name);
    // Every clip name the synth knows, effects first, then the music tracks.
    static const std::vector<std::string>& Names();
    // True for the looping music tracks ("music_home", "music_level", "music_select").
    static bool IsMusic(const std::string& name);
};

}  // namespace fw
