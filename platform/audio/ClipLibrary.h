// Every clip the game plays, by name. A name asked for the first time is built by ClipSynth
// (or comes from Register, e.g. a WAV loaded from the assets) and kept for the process.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace fw {

class ClipLibrary {
public:
    // The clip called name, built on first use; null (and a log line) for an unknown name.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    // Puts clip under name, replacing what was there (a null clip removes the name).
    static void Register(const std::string& name, std::shared_ptr<AudioClip> clip);
    // Builds every synthesised clip now, so the first plays do not pay for it.
    static void Preload();
    // Forgets every cached and registered clip.
    static void Clear();
};

}  // namespace fw
