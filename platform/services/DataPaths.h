// The folders the game writes to, set once by the app at start-up: the data folder (stored
// settings, log, analytics lines, ad-network settings), the temporary cache folder (the
// shared picture) and the persistent data folder (downloaded videos). Until the app sets
// them the data folder is the folder of the stored-settings file when that store was opened
// on a file, else empty: the services that write files then keep their records in memory
// only (tests, fresh runs without a data folder).
#pragma once
#include <string>

namespace fw {

class DataPaths {
public:
    // Sets the data folder; the cache and persistent folders follow it ("<dir>/cache" and
    // dir) unless they were set on their own. An empty dir clears all three.
    static void SetDataDir(const std::string& dir);
    // Sets the temporary cache folder (empty: "<dataDir>/cache" again).
    static void SetCacheDir(const std::string& dir);
    // Sets the persistent data folder (empty: the data folder again).
    static void SetPersistentDir(const std::string& dir);

    // The data folder (set, or the stored settings' folder), or empty.
    static std::string DataDir();
    // The temporary cache folder, or empty when no data folder is set.
    static std::string CacheDir();
    // The persistent data folder, or empty when no data folder is set.
    static std::string PersistentDir();
    // The user's pictures folder, where a saved picture goes: the one set here (tests), else
    // XDG_PICTURES_DIR of the user's folders file ($XDG_CONFIG_HOME/user-dirs.dirs, else
    // ~/.config/user-dirs.dirs), else ~/Pictures; empty without a home folder. It may not
    // exist yet.
    static std::string PicturesDir();
    // Sets the pictures folder (empty: found as above again).
    static void SetPicturesDir(const std::string& dir);
    // dir + "/" + name, or empty when dir is empty.
    static std::string Join(const std::string& dir, const std::string& name);
};

}  // namespace fw
