// Stored settings: integers, floats and strings by key, kept in one JSON object file (for the
// game <dataDir>/prefs.json). Every write goes to the file at once and atomically (temp file in
// the same folder, flush, fsync, rename, fsync of the folder), so a crash leaves either the old
// or the new file. A value of another type than the one asked for reads as the default. A
// damaged file is renamed aside to "<file>.damaged-<unix time>", reported in the log, and the
// store starts empty. Without a path the store lives in memory only (tests, fresh runs).
#pragma once
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace fw {

class Prefs {
public:
    // A store in memory only, until Open is called.
    Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The store the game uses (in memory until someone opens it on a file).
    static Prefs& Global();

    // Loads the file at path (its folder is created if missing) and writes through to it from
    // now on. A missing file is an empty store. Returns false when the file was damaged or
    // unreadable; the store is then empty and later writes still go to path.
    bool Open(const std::string& path);
    // Forgets every value and the file: the store lives in memory only from now on.
    void OpenInMemory();
    // The file written through to; empty in memory mode.
    std::string Path() const;

    // The integer under key, or def when absent, not an integer or out of int range.
    int GetInt(const std::string& key, int def = 0) const;
    // Stores an integer under key and writes the file.
    void SetInt(const std::string& key, int value);
    // The number under key as float (integers too), or def when absent or not a number.
    float GetFloat(const std::string& key, float def = 0.0f) const;
    // Stores a float under key and writes the file; NaN and infinities are refused (logged).
    void SetFloat(const std::string& key, float value);
    // The string under key, or def when absent or not a string.
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // Stores a string under key and writes the file.
    void SetString(const std::string& key, const std::string& value);
    // True when any value is stored under key.
    bool HasKey(const std::string& key) const;
    // Removes key (if present) and writes the file.
    void DeleteKey(const std::string& key);
    // Removes every key and writes the file.
    void DeleteAll();
    // Puts on disk whatever was stored and is not there yet: the program calls it when the
    // game is paused and when it shuts down, the game at a moment that must survive a quit or
    // a crash right after (a won level). Every write goes through at once today, so this only
    // writes the file again when the last write failed. True when the file holds every value
    // (always in memory mode).
    bool Flush();

private:
    void SetValue(const std::string& key, nlohmann::json value);
    void WriteLocked();  // caller holds mutex_

    bool unwritten_ = false;  // the last write of the file failed

    mutable std::mutex mutex_;
    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace fw
