/*
 * Keeps one wake callback under a mutex that Now() holds during the call, so once Install returns
 * the old callback is not running.
 */
#include "platform/core/LoopWake.h"

#include <mutex>

namespace fw {

namespace {
struct State {
    std::mutex mutex;
    std::function<void()> wake;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void LoopWake::Install(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().wake = std::move(wake);
}

void LoopWake::Now() {
    // The callback must not call LoopWake itself: this mutex is not recursive.
    std::lock_guard<std::mutex> lock(S().mutex);
    if (S().wake) S().wake();
}

}  // namespace fw
