/*
 * Hands out clips by name and has their samples made later, on a worker thread or, in builds
 * without threads, from a queue emptied one clip per call. Get creates a deferred clip whose maker
 * is MakeSamples, which tries the cache folder first, then renders with ClipSynth and stores the
 * result. One mutex guards the clip map and the folder, another the worker's queue, and this code
 * holds neither while it makes a clip.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"
#include "platform/core/LoopWake.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Emscripten without pthreads cannot start a std::thread, so the Worker class is compiled but not
// used there.
#define FW_CLIP_WORKER 0
#else
#define FW_CLIP_WORKER 1
#endif

namespace fw {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'F', 'W', 'C', 'L'};

// A stored clip: magic, channels, frames, fingerprint, then the samples (native order).
struct StoredHeader {
    // The struct is written and read as raw bytes, so its layout is the file layout: 4 + 4 + 8 + 8
    // = 24 bytes.
    char magic[4];
    uint32_t channels;
    uint64_t frames;
    uint64_t fingerprint;
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::string folder;
    // Atomic because the worker and the calling threads raise it without taking the mutex.
    std::atomic<int> synthesised{0};
};

Cache& State() {
    static Cache cache;
    return cache;
}

// The name becomes part of a file name, so separators and dots are refused. So is "-", which
// FileFor puts between name and fingerprint.
bool PlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string Folder() {
    Cache& c = State();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.folder;
}

std::string FileFor(const std::string& folder, const std::string& name, const ClipShape& shape) {
    if (folder.empty() || !PlainName(name)) return "";
    // 16 hex digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(shape.fingerprint));
    return (fs::path(folder) / (name + "-" + hex + ".pcm")).string();
}

// Accepts a file only when its header matches shape and its samples have exactly the expected
// length. On false, out holds nothing usable and MakeSamples renders the clip instead.
bool ReadStored(const std::string& file, const ClipShape& shape, std::vector<int16_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    StoredHeader h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.channels != static_cast<uint32_t>(shape.channels) ||
        h.frames != shape.frames || h.fingerprint != shape.fingerprint)
        return false;
    // The size comes from shape, with which the header has just been found to agree.
    out.resize(shape.frames * static_cast<size_t>(shape.channels));
    const auto bytes = static_cast<std::streamsize>(out.size() * sizeof(int16_t));
    // The peek rejects a file with extra bytes after the samples, as the read does one that is too
    // short.
    if (!in.read(reinterpret_cast<char*>(out.data()), bytes) || in.peek() != EOF) {
        out.clear();
        return false;
    }
    return true;
}

// Written to a temporary file and renamed, so a reader never sees half a clip; older files
// of the same clip (another recipe or synthesiser) are removed.
void WriteStored(const std::string& file, const std::string& name, const ClipShape& shape,
                 const std::vector<int16_t>& samples) {
    std::error_code ec;
    const fs::path path(file);
    fs::create_directories(path.parent_path(), ec);
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        StoredHeader h{};
        std::memcpy(h.magic, kMagic, 4);
        h.channels = static_cast<uint32_t>(shape.channels);
        h.frames = shape.frames;
        h.fingerprint = shape.fingerprint;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
        if (!out) {
            Log::Warning("Cannot store sound " + name + " in " + tmp.string());
            // Closed before the removal, since Windows does not delete a file that is still open
            // this way.
            out.close();
            fs::remove(tmp, ec);
            return;
        }
    }
    // The scope above has ended, so the stream is closed before the file takes its final name.
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return;
    }
    for (auto it = fs::directory_iterator(path.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string other = it->path().filename().string();
        // 21 is "-" (1), the fingerprint (16) and ".pcm" (4), so a file of "win1" has 4 + 21 = 25
        // characters. The path test spares the file just written.
        if (it->path() != path && other.rfind(name + "-", 0) == 0 && other.size() == name.size() + 21 &&
            it->path().extension() == ".pcm")
            fs::remove(it->path(), ec);
    }
}

// The samples of a synthesised clip: from the cache folder when stored there, else made now
// (and stored).
std::vector<int16_t> MakeSamples(const std::string& name, const ClipShape& shape) {
    const std::string file = FileFor(Folder(), name, shape);
    std::vector<int16_t> samples;
    if (!file.empty() && ReadStored(file, shape, samples)) return samples;
    ClipSynth::Render(name, samples);
    // Counts renders only; a clip read from the cache has returned above.
    State().synthesised.fetch_add(1);
    if (!file.empty()) WriteStored(file, name, shape, samples);
    return samples;
}

// One thread that makes clips in the order asked (urgent ones first).
class Worker {
public:
    // The clip in hand is finished before join returns. Clips still queued are dropped, because
    // Loop tests stop_ before it takes the next one.
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(std::shared_ptr<AudioClip> clip, bool urgent) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& q : queue_)
                if (q == clip) return;
            if (urgent) queue_.push_front(std::move(clip));
            else queue_.push_back(std::move(clip));
            // The thread starts with the first clip added. Creating it under the mutex keeps two
            // callers from both starting one; Loop then waits for the lock.
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue is not enough: Loop takes a clip out before making it, and busy_ covers
        // that time.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::shared_ptr<AudioClip> clip = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Released while the clip is made, so Add does not block its caller for the length of
            // a render.
            lock.unlock();
            clip->Make();
            LoopWake::Now();  // a voice may wait for it
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<AudioClip>> queue_;
    std::thread thread_;
    bool stop_ = false;
    bool busy_ = false;
};

// When PreloadSoon is the first user, Get builds the Cache before Hand builds the worker. Static
// objects go in reverse order, so the thread is joined before the Cache it uses is destroyed.
Worker& TheWorker() {
    static Worker worker;
    return worker;
}

#if !FW_CLIP_WORKER
// Without threads the clips asked for ahead of time wait here, made one a frame by
// MakeQueued; a clip a voice waits for is made at once.
std::deque<std::shared_ptr<AudioClip>>& Queued() {
    static std::deque<std::shared_ptr<AudioClip>> queued;
    return queued;
}
#endif

void Hand(const std::shared_ptr<AudioClip>& clip, bool urgent) {
    if (!clip || clip->Ready()) return;
#if FW_CLIP_WORKER
    TheWorker().Add(clip, urgent);
#else
    if (urgent) clip->Make();
    else Queued().push_back(clip);
#endif
}

}  // namespace

std::shared_ptr<AudioClip> ClipLibrary::Get(const std::string& name) {
    Cache& c = State();
    // Held from the lookup to the insertion, so two threads asking for the same new name get the
    // same clip.
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.clips.find(name);
    if (it != c.clips.end()) return it->second;
    ClipShape shape;
    if (!ClipSynth::Shape(name, shape)) {
        Log::Warning("Unknown sound clip " + name);
        return nullptr;
    }
    // The maker runs later and maybe on another thread, so it captures name and shape by value. It
    // locks this same mutex through Folder(), so it must not run inside Get.
    auto clip = AudioClip::Deferred(name, shape.channels, shape.frames,
                                    [name, shape] { return MakeSamples(name, shape); });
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
    for (const std::string& name : ClipSynth::Names())
        if (auto clip = Get(name)) clip->Make();
}

void ClipLibrary::PreloadSoon() {
    std::vector<std::string> names = ClipSynth::Names();
    // The stable form keeps the order of names within the music and within the effects.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return ClipSynth::IsMusic(n); });
    for (const std::string& name : names) Hand(Get(name), false);
}

void ClipLibrary::MakeSoon(const std::shared_ptr<AudioClip>& clip) { Hand(clip, true); }

void ClipLibrary::SetCacheFolder(const std::string& folder) {
    Cache& c = State();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.folder = folder;
}

std::string ClipLibrary::CacheFile(const std::string& name) {
    ClipShape shape;
    if (!ClipSynth::Shape(name, shape)) return "";
    return FileFor(Folder(), name, shape);
}

int ClipLibrary::SynthesisedCount() { return State().synthesised.load(); }

void ClipLibrary::MakeQueued() {
#if !FW_CLIP_WORKER
    auto& queued = Queued();
    while (!queued.empty()) {
        std::shared_ptr<AudioClip> clip = std::move(queued.front());
        queued.pop_front();
        // A clip made in the meantime is skipped, so it does not use up this call's turn.
        if (clip->Ready()) continue;
        clip->Make();
        return;
    }
#endif
}

void ClipLibrary::WaitForWorker() {
#if FW_CLIP_WORKER
    TheWorker().WaitIdle();
#endif
}

void ClipLibrary::Clear() {
    Cache& c = State();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Drops the library's references only: clips still held by players or the queue live on, and
    // the folder and the count stay.
    c.clips.clear();
}

}  // namespace fw
