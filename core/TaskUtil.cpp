/*
 * Wraps an action in a coroutine; without a host it is dropped and 0 returned.
 */
#include "core/TaskUtil.h"

namespace game {

fw::RoutineId TaskUtil::Delay(fw::Component* mon, Action action, float time) {
    if (!mon) return 0;
    return mon->StartRoutine(IEDelay(time, std::move(action)));
}

// The action is taken by value so that the coroutine owns it while waiting.
fw::Routine TaskUtil::IEDelay(float time, Action action) {
    co_await fw::WaitSeconds(time);
    if (action) action();
}

}  // namespace game
