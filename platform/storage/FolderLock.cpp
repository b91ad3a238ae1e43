#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fw {

namespace {

// The process id written in the lock file, 0 when there is none.
long ReadPid(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(buf, &end, 10);
    return pid > 0 ? pid : 0;
}

}  // namespace

bool FolderLock::Acquire(const std::string& dir, std::string& error) {
    Release();
    blockingPid_ = 0;
    takenOverPid_ = 0;
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    int fd = -1;
    // A holder that is just leaving removes the file it locked; a lock won on that removed
    // file would keep nobody out, so try again on the file now under the name.
    for (int attempt = 0; attempt < 5; ++attempt) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            error = "cannot make the lock file " + path + ": " + std::strerror(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            blockingPid_ = ReadPid(fd);
            ::close(fd);
            if (err == EWOULDBLOCK) {
                error = "the data folder " + dir + " is in use by another copy of the game";
                if (blockingPid_ > 0) error += " (process " + std::to_string(blockingPid_) + ")";
            } else {
                error = "cannot lock " + path + ": " + std::strerror(err);
            }
            return false;
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            break;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        error = "cannot lock " + path + ": it keeps being replaced";
        return false;
    }
    // Ours now. An id left in the file belongs to a holder that ended without cleaning up.
    const long old = ReadPid(fd);
    if (old > 0 && old != static_cast<long>(::getpid())) takenOverPid_ = old;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds even when the id cannot be written; a second copy only names no id.
    }
    fd_ = fd;
    path_ = path;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    // Remove the file while still holding the lock, so nobody locks a file about to vanish.
    ::unlink(path_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace fw
