// Every clip the game plays, by name. A name asked for the first time gives a deferred clip
// (ClipSynth's recipe: its length is known, its samples are made when a sound card first
// needs them), or comes from Register (e.g. a WAV loaded from the assets); it is kept for
// the process. So start-up and level loads make no sound, and the silent device never does.
//
// Made clips are stored in a cache folder (SetCacheFolder), one file per clip named by the
// clip and its recipe's fingerprint (which includes the synthesiser's version), so a later
// run reads them instead of making them again; a changed recipe or synthesiser makes a new
// file. MakeSoon hands clips to one worker thread, so a frame never waits for a sound; the
// worker wakes the window loop (LoopWake) after each clip.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace fw {

class ClipLibrary {
public:
    // The clip called name (deferred, not made yet); null (and a log line) for an unknown name.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    // Puts clip under name, replacing what was there (a null clip removes the name).
    static void Register(const std::string& name, std::shared_ptr<AudioClip> clip);
    // Makes every synthesised clip now, on this thread.
    static void Preload();
    // Hands every synthesised clip to the worker, the music tracks first.
    static void PreloadSoon();
    // Has the worker make clip (nothing when it is ready or already waiting). Without threads
    // (a build that has none) it is made at once.
    static void MakeSoon(const std::shared_ptr<AudioClip>& clip);
    // Without threads, PreloadSoon's clips wait in a queue: this makes the next one (the
    // browser's loop calls it once a frame). Nothing where the worker runs.
    static void MakeQueued();
    // Folder for made clips ("" : none, the default). Created when first written.
    static void SetCacheFolder(const std::string& folder);
    // The file a synthesised clip is stored in ("" without a cache folder or for other names).
    static std::string CacheFile(const std::string& name);
    // Number of clips synthesised (not read from the cache) in this process, for tests and stats.
    static int SynthesisedCount();
    // Waits until the worker has nothing left to make (tests, benchmarks).
    static void WaitForWorker();
    // Forgets every cached and registered clip (the worker finishes what it holds).
    static void Clear();
};

}  // namespace fw
