/*
 * Caches clips by name behind one mutex, and has ClipSynth build those not yet there. Registered
 * clips share the same map, so they take precedence over a recipe of the same name.
 */
#include "platform/audio/ClipLibrary.h"

#include <mutex>
#include <unordered_map>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

namespace fw {

namespace {

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

Cache& State() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<AudioClip> ClipLibrary::Get(const std::string& name) {
    Cache& c = State();
    // Held during synthesis too, so two threads cannot build the same clip twice.
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.clips.find(name);
    if (it != c.clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip = ClipSynth::MakeClip(name);
    if (!clip) {
        // The failure is not cached, so each further request searches and logs again.
        Log::Warning("Unknown sound clip " + name);
        return nullptr;
    }
    c.clips.emplace(name, clip);
    return clip;
}

void ClipLibrary::Register(const std::string& name, std::shared_ptr<AudioClip> clip) {
    Cache& c = State();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (clip)
        c.clips[name] = std::move(clip);
    else
        c.clips.erase(name);
}

void ClipLibrary::Preload() {
    // Get locks the mutex for each name, so Preload must not hold it.
    for (const std::string& name : ClipSynth::Names()) Get(name);
}

void ClipLibrary::Clear() {
    Cache& c = State();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.clips.clear();
}

}  // namespace fw
