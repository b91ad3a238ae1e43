// Writes a download into "<path>.part" and moves it to <path> only once it is complete, so a
// reader never finds a half-written file under the real name. Before the first byte it checks
// that the expected size fits the free space of the destination's filesystem. Dropping the
// object without Commit() deletes the part file.
#pragma once
#include <cstddef>
#include <string>

namespace fw {

class PartFile {
public:
    PartFile() = default;
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Creates (truncates) path + ".part"; expectedBytes < 0 means unknown size. False when the
    // size does not fit the free disk space or the file cannot be created (see Error()).
    bool Open(const std::string& path, long long expectedBytes);
    // Appends n bytes; false (part file deleted) on a write error such as a full disk.
    bool Write(const char* data, std::size_t n);
    // Syncs, closes and renames the part file to the destination; false when any step failed.
    bool Commit();
    // Closes and deletes the part file, if any.
    void Abort();

    // True between a successful Open() and Commit()/Abort().
    bool IsOpen() const { return fd_ >= 0; }
    // Bytes written so far.
    long long Written() const { return written_; }
    // Why the last call failed.
    const std::string& Error() const { return error_; }

    // Deletes the "*.part" files in dir (not below it): downloads a killed process left half
    // done. Call at start, before any download begins. Returns how many were deleted.
    static int RemoveStale(const std::string& dir);
    // Free bytes for an unprivileged writer on the filesystem holding dir; -1 when unknown.
    static long long FreeBytes(const std::string& dir);

private:
    void Fail(const std::string& what);

    std::string path_;
    std::string partPath_;
    std::string error_;
    long long written_ = 0;
    int fd_ = -1;
};

}  // namespace fw
