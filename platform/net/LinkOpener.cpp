#include "platform/net/LinkOpener.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

#include <cerrno>
#include <filesystem>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fw {

namespace {

bool SpawnHandler(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#ifdef POSIX_SPAWN_SETSID
    // Its own session: closing the game's terminal does not take the browser with it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
#endif
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error(std::string("Could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    // Reap the handler when it ends so no zombie stays behind; the game does not wait.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool OpenLocalFile(const std::string& path, bool headless) {
    std::error_code ec;
    bool plain = !path.empty() && path[0] == '/' && path.size() < 4096;
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) plain = false;
    plain = plain && std::filesystem::is_regular_file(path, ec);
    if (!plain) {
        Log::Warning("Refused to open file: " + Printable(path));
        return false;
    }
    Log::Info("Open file: " + path);
    if (headless) return true;
    return SpawnHandler(path);
}

bool OpenExternalLink(const std::string& url, bool headless) {
    if (!IsAllowedExternalLink(url)) {
        Log::Warning("Refused to open link: " + Printable(url));
        return false;
    }
    Log::Info("Open link: " + url);
    if (headless) return true;
    return SpawnHandler(url);
}

}  // namespace fw
