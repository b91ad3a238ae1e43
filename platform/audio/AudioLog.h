// Record of every clip start (music and effects, on any back-end, silent included) with the
// game time it started at. The headless harness checks "expect sound CLIP" against it. Keeps
// the newest kLimit starts.
#pragma once
#include <string>
#include <vector>

namespace fw {

struct PlayedClip {
    std::string name;  // the clip's name
    double time = 0;   // game-clock time of the start, seconds
    bool loop = false; // started looping
};

class AudioLog {
public:
    static constexpr size_t kLimit = 10000;  // starts kept; older ones are forgotten

    // Appends one start (AudioPlayer calls it).
    static void Record(const std::string& name, double time, bool loop);
    // Every start since program start or the last Clear(), oldest first.
    static std::vector<PlayedClip> Played();
    // True when a clip of that name started since program start or Clear().
    static bool Contains(const std::string& name);
    // Forgets the record.
    static void Clear();
};

}  // namespace fw
