/*
 * Two locks compete for one folder, first inside a single process and then across a fork, each
 * time in a fresh temp folder. The tests judge the outcome by Acquire's result, its error text,
 * BlockingPid after a refusal and TakenOverPid after a success. They also look for the lock file
 * on disk: Release removes it, while a killed holder leaves it behind.
 */
#include "platform/storage/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps parallel test runs apart, and the tag separates the tests of
// one run. The destructor also cleans up when an ASSERT returns early.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& tag)
        : path(fs::temp_directory_path() / ("fw_lock_" + tag + "_" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(FolderLock, ASecondHolderIsKeptOutUntilTheFirstLetsGo) {
    TempDir dir("two");
    fw::FolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir.path.string(), error)) << error;
    EXPECT_TRUE(fs::exists(dir.path / fw::FolderLock::kFileName));
    EXPECT_FALSE(second.Acquire(dir.path.string(), error));
    EXPECT_NE(error.find("is in use"), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(getpid())), std::string::npos) << error;
    EXPECT_EQ(second.BlockingPid(), static_cast<long>(getpid()));
    first.Release();
    EXPECT_FALSE(fs::exists(dir.path / fw::FolderLock::kFileName));
    EXPECT_TRUE(second.Acquire(dir.path.string(), error)) << error;
    EXPECT_EQ(second.TakenOverPid(), 0);
}

TEST(FolderLock, ALockLeftByAKilledProcessIsTakenOver) {
    TempDir dir("stale");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fw::FolderLock lock;
        std::string error;
        char ok = lock.Acquire(dir.path.string(), error) ? 'y' : 'n';
        // This byte tells the parent that the lock attempt is over, so the parent's own Acquire
        // cannot run too early.
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();  // killed while holding the lock: no clean-up runs
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');

    fw::FolderLock mine;
    std::string error;
    EXPECT_FALSE(mine.Acquire(dir.path.string(), error));
    EXPECT_EQ(mine.BlockingPid(), static_cast<long>(child));
    kill(child, SIGKILL);
    // A killed child keeps its pid as a zombie until it is reaped, so the wait comes before the
    // next Acquire.
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(dir.path / fw::FolderLock::kFileName));  // left behind
    EXPECT_TRUE(mine.Acquire(dir.path.string(), error)) << error;
    EXPECT_EQ(mine.TakenOverPid(), static_cast<long>(child));
}

}  // namespace
