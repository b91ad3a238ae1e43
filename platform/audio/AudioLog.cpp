/*
 * Keeps a process-wide queue of clip starts behind one mutex, which each method holds while it
 * touches the queue.
 */
#include "platform/audio/AudioLog.h"

#include <deque>
#include <mutex>

namespace fw {

namespace {

struct RecordState {
    std::mutex mutex;
    std::deque<PlayedClip> played;
};

RecordState& State() {
    static RecordState record;
    return record;
}

}  // namespace

void AudioLog::Record(const std::string& name, double time, bool loop) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Drops the oldest entry before adding, so start 10001 pushes out the first and the size stays
    // within kLimit.
    if (s.played.size() >= kLimit) s.played.pop_front();
    s.played.push_back({name, time, loop});
}

std::vector<PlayedClip> AudioLog::Played() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.played.begin(), s.played.end()};
}

// Searches just the starts still kept, by exact name.
bool AudioLog::Contains(const std::string& name) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const PlayedClip& p : s.played)
        if (p.name == name) return true;
    return false;
}

void AudioLog::Clear() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.played.clear();
}

}  // namespace fw
