// FolderLock: one running copy of the game per data folder. Acquire creates "fumewick.lock"
// in the folder, takes an exclusive advisory lock on it (flock) and writes the holder's
// process id into it. The system drops the lock when the holder ends in any way (killed or
// crashed included), so a lock file left behind by a dead process is taken over at once; only
// a live holder keeps a second copy out.
#pragma once
#include <string>

namespace fw {

class FolderLock {
public:
    static constexpr const char* kFileName = "fumewick.lock";

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Takes the lock of folder dir (which must exist). False, with the reason in error, when
    // another process holds it or the lock file cannot be made.
    bool Acquire(const std::string& dir, std::string& error);
    // Releases the lock and removes the file. Nothing happens when it is not held.
    void Release();
    bool Held() const { return fd_ >= 0; }
    // Process id written by the holder that kept the last Acquire out (0: unknown), and the id
    // of a dead holder whose lock file the last Acquire took over (0: none).
    long BlockingPid() const { return blockingPid_; }
    long TakenOverPid() const { return takenOverPid_; }

private:
    int fd_ = -1;
    std::string path_;
    long blockingPid_ = 0;
    long takenOverPid_ = 0;
};

}  // namespace fw
