/*
 * Streams data into a temporary neighbour of the destination and publishes it by rename. Open sets
 * the paths and the descriptor, Write appends through it, and Commit puts the data on disk and
 * swaps the name in. The descriptor fd_ is the shared state: at -1, Write and Commit refuse and
 * Abort does nothing, which lets the destructor call Abort unconditionally.
 */
#include "platform/net/PartFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fw {

namespace {

// "a/b.zip" gives "a", "b.zip" gives "." and "/b.zip" gives "/", so the result is never an empty
// path.
std::string ParentDir(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

PartFile::~PartFile() { Abort(); }

int PartFile::RemoveStale(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code st;
        // The size test keeps a file named just ".part", which has no name before the suffix.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0 && it->is_regular_file(st) &&
            std::filesystem::remove(it->path(), st))
            ++removed;
    }
    return removed;
}

long long PartFile::FreeBytes(const std::string& dir) {
    struct statvfs vfs {};
    if (statvfs(dir.c_str(), &vfs) != 0) return -1;
    return static_cast<long long>(vfs.f_bavail) * static_cast<long long>(vfs.f_frsize);
}

// Callers build the text from errno first, because the close and unlink in Abort may overwrite it.
void PartFile::Fail(const std::string& what) {
    error_ = what;
    Abort();
}

bool PartFile::Open(const std::string& path, long long expectedBytes) {
    // Must run before the paths change: Abort unlinks whatever partPath_ names, here the previous
    // unfinished file.
    Abort();
    error_.clear();
    written_ = 0;
    path_ = path;
    partPath_ = path + ".part";
    if (path.empty()) {
        error_ = "no destination file";
        return false;
    }
    // A size of 0 or less skips the check, and so does free space that cannot be read (-1).
    if (expectedBytes > 0) {
        const long long freeBytes = FreeBytes(ParentDir(path));
        if (freeBytes >= 0 && expectedBytes > freeBytes) {
            error_ = "not enough free disk space for " + path + " (" +
                     std::to_string(expectedBytes) + " bytes needed, " +
                     std::to_string(freeBytes) + " free)";
            return false;
        }
    }
    fd_ = ::open(partPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "cannot create " + partPath_ + ": " + ErrnoText();
        return false;
    }
    return true;
}

bool PartFile::Write(const char* data, std::size_t n) {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "part file not open";
        return false;
    }
    while (n > 0) {
        // A write may take fewer bytes than asked: with n = 1000 and w = 600, the next round sends
        // the remaining 400.
        const ssize_t w = ::write(fd_, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write " + partPath_ + ": " + ErrnoText());
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
        written_ += w;
    }
    return true;
}

bool PartFile::Commit() {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "part file not open";
        return false;
    }
    // Syncing before the rename keeps the final name from pointing at data that has not reached
    // the disk.
    if (::fsync(fd_) != 0) {
        Fail("cannot sync " + partPath_ + ": " + ErrnoText());
        return false;
    }
    const int fd = fd_;
    // Cleared before close, so a later Abort cannot close the same number twice; the failure
    // branches below therefore unlink the part file themselves.
    fd_ = -1;
    if (::close(fd) != 0) {
        error_ = "cannot close " + partPath_ + ": " + ErrnoText();
        ::unlink(partPath_.c_str());
        return false;
    }
    if (::rename(partPath_.c_str(), path_.c_str()) != 0) {
        error_ = "cannot rename " + partPath_ + ": " + ErrnoText();
        ::unlink(partPath_.c_str());
        return false;
    }
    // Make the new name itself survive a power cut.
    const int dirFd = ::open(ParentDir(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void PartFile::Abort() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(partPath_.c_str());
}

}  // namespace fw
