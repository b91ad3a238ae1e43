// Stored settings: integers, floats and strings by key, kept in one JSON object file (for the
// game <dataDir>/prefs.json). A value of another type than the one asked for reads as the
// default. Without a path the store lives in memory only (tests, fresh runs).
//
// Writes are coalesced and made off the caller's thread: a change marks the store dirty and
// a writer thread of the store rewrites the file at most every kWriteInterval seconds, each
// time atomically (temp file in the same folder, flush, fsync, rename, fsync of the folder),
// so a crash leaves either the old or the new file. Flush() writes at once and waits (level
// end, pause, hide, exit); FlushSoon() writes at once without waiting. A build without
// threads (the browser's) writes every change at once on the caller's thread.
//
// Limits: the file is at most kMaxFileBytes and nests at most 64 levels (see JsonLimits.h).
// A larger, deeper or damaged file is renamed aside to "<file>.damaged-<unix time>",
// reported in the log, and the store starts empty; a change that would make the file larger
// than the limit is refused (logged). Temp files a killed process left beside the file are
// removed when it is opened.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/JsonLimits.h"

namespace fw {

class Prefs {
public:
    // Largest settings file read or written, bytes.
    static constexpr std::size_t kMaxFileBytes = kDataJsonLimits.maxBytes;
    // Shortest time between two writes of the file, seconds (unless flushed).
    static constexpr double kWriteInterval = 0.25;

    // A store in memory only, until Open is called.
    Prefs() = default;
    // Writes what is still pending, then stops the writer.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The store the game uses (in memory until someone opens it on a file).
    static Prefs& Global();

    // Writes what is pending to the previous file, then loads the file at path (its folder
    // is created if missing) and writes to it from now on. A missing file is an empty store.
    // Returns false when the file was damaged, too large or unreadable; the store is then
    // empty and later writes still go to path.
    bool Open(const std::string& path);
    // Writes what is pending, then forgets every value and the file: the store lives in
    // memory only from now on.
    void OpenInMemory();
    // The file written to; empty in memory mode.
    std::string Path() const;

    // The integer under key, or def when absent, not an integer or out of int range.
    int GetInt(const std::string& key, int def = 0) const;
    // Stores an integer under key.
    void SetInt(const std::string& key, int value);
    // The number under key as float (integers too), or def when absent or not a number.
    float GetFloat(const std::string& key, float def = 0.0f) const;
    // Stores a float under key; NaN and infinities are refused (logged).
    void SetFloat(const std::string& key, float value);
    // The string under key, or def when absent or not a string.
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // Stores a string under key.
    void SetString(const std::string& key, const std::string& value);
    // True when any value is stored under key.
    bool HasKey(const std::string& key) const;
    // Removes key (if present).
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();
    // Writes every change made so far now and returns once the file holds them (or the
    // write failed, which is logged). Returns at once when nothing is pending. The program
    // calls it when the game is paused and when it shuts down.
    void Flush();
    // Asks for the write now, without waiting for it.
    void FlushSoon();
    // Files written since the store was made (each a whole atomic rewrite).
    std::uint64_t WriteCount() const;
    // Runs after every file written, on the thread that wrote it (the browser hands the
    // data folder on to its own storage then); it must not call the store. Empty: nothing.
    void SetAfterWrite(std::function<void()> hook);

private:
    using Clock = std::chrono::steady_clock;
    void SetValue(const std::string& key, nlohmann::json value);
    void MarkDirtyLocked();
    void WriterLoop();
    void FlushLocked(std::unique_lock<std::mutex>& lock);
    void ReportLocked();  // logs the writer's faults; caller holds mutex_

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // writer: something to do; waiters: a write ended
    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
    std::size_t bytes_ = 0;          // size of the file values_ makes
    std::uint64_t version_ = 0;      // changes made
    std::uint64_t attempted_ = 0;    // the version the last write held (or tried to)
    std::uint64_t writes_ = 0;
    bool urgent_ = false;
    bool stop_ = false;
    Clock::time_point lastWrite_{};
    std::vector<std::string> faults_;  // the writer's errors, logged on the caller's thread
    bool noThreads_ = false;  // no writer thread (could start): changes are written at once
    std::function<void()> afterWrite_;
    std::thread writer_;
};

}  // namespace fw
