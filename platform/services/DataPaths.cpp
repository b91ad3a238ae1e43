/*
 * Every folder is worked out when it is asked for, from one mutex-guarded set of overrides, so a
 * changed data folder moves the folders derived from it at once. An empty string means "not set"
 * on the way in and "no such folder" on the way out, and Join passes that emptiness on. The
 * pictures folder is separate: it comes from its own override or from the user's environment.
 */
#include "platform/services/DataPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/storage/Prefs.h"

namespace fw {

namespace {

struct Folders {
    std::mutex mutex;
    std::string data, cache, persistent;  // cache/persistent empty: derived from data
    std::string pictures;                 // empty: the user's folder
};

Folders& State() {
    static Folders f;
    return f;
}

}  // namespace

void DataPaths::SetDataDir(const std::string& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.data = dir;
    // Cache and persistent overrides are dropped only for an empty dir; a new non-empty dir leaves
    // them in force.
    if (dir.empty()) {
        s.cache.clear();
        s.persistent.clear();
    }
}

void DataPaths::SetCacheDir(const std::string& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.cache = dir;
}

void DataPaths::SetPersistentDir(const std::string& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistent = dir;
}

namespace {
// The data folder as set, else the folder of the stored-settings file (empty in memory).
std::string DataLocked(const Folders& s) {
    if (!s.data.empty()) return s.data;
    // Reads s without locking, so callers must hold s.mutex; locking again here would deadlock, as
    // std::mutex is not recursive.
    const std::string prefs = Prefs::Global().Path();
    return prefs.empty() ? std::string() : std::filesystem::path(prefs).parent_path().string();
}
}  // namespace

std::string DataPaths::DataDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return DataLocked(s);
}

std::string DataPaths::CacheDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.cache.empty()) return s.cache;
    std::string data = DataLocked(s);
    return data.empty() ? std::string() : data + "/cache";
}

std::string DataPaths::PersistentDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.persistent.empty() ? DataLocked(s) : s.persistent;
}

std::string DataPaths::Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return {};
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

namespace {

// XDG_PICTURES_DIR="$HOME/Pictures" from the user's folders file: "$HOME/..." or an
// absolute path, quoted; anything else is ignored.
std::string UserDirsPictures(const std::string& home) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored and ~/.config used instead.
    const std::string config = xdg && xdg[0] == '/' ? xdg : home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0) continue;
        const size_t end = line.find('"', key.size());
        // A missing closing quote gives up at once, and the caller falls back to ~/Pictures.
        if (end == std::string::npos) return "";
        std::string value = line.substr(key.size(), end - key.size());
        // "$HOME" is 5 characters, so with home "/home/user" the value "$HOME/Pictures" becomes
        // "/home/user/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (value.empty() || value[0] != '/' || value.find("..") != std::string::npos) return "";
        return value;
    }
    return "";
}

}  // namespace

std::string DataPaths::PicturesDir() {
    {
        // The lock covers only the override; the environment and the folders file are read after
        // it is released.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.pictures.empty()) return s.pictures;
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return "";
    std::string dir = UserDirsPictures(home);
    // The folders file names the home folder itself when there is no pictures folder.
    if (dir.empty() || std::filesystem::path(dir) == std::filesystem::path(home))
        dir = std::string(home) + "/Pictures";
    return dir;
}

void DataPaths::SetPicturesDir(const std::string& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.pictures = dir;
}

}  // namespace fw
