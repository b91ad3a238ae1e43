// The desktop's hand-over of outside links: "xdg-open" started with the link as a plain
// argument (no shell), detached, its end reaped by a small thread.
#include "platform/net/LinkOpener.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/core/Log.h"

extern char** environ;

namespace fw {

bool HandOverLink(const std::string& url) {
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

}  // namespace fw
