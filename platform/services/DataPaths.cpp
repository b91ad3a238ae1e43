/*
 * Stores three folders behind one mutex and works out the unset ones at each request, so a later
 * change of the data folder moves the folders that depend on it. Setters store the text as given
 * and create nothing on disk.
 */
#include "platform/services/DataPaths.h"

#include <filesystem>
#include <mutex>

#include "platform/storage/Prefs.h"

namespace fw {

namespace {

struct Folders {
    std::mutex mutex;
    std::string data, cache, persistent;  // cache/persistent empty: derived from data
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
    // Otherwise folders set on their own would outlive the data folder.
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
    // The caller holds the mutex, which is not recursive, so the getters use this helper and not
    // DataDir(). A settings file "/save/prefs.json" gives "/save"; a bare file name has no parent
    // and gives an empty folder.
    if (!s.data.empty()) return s.data;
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
    // Avoids a double slash when the folder already ends in one.
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

}  // namespace fw
