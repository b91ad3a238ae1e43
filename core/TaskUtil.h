// TaskUtil: the delayed action, on which nearly every timed step of the game rests.
// Delay(host, action, seconds) runs the action once, at the first frame at or after the
// delay (a delay of 0 runs in a later frame, never at once), as a timed routine of the host.
// The action is dropped for good when the host's node is hidden or destroyed first.
#pragma once
#include <functional>

#include "platform/scene/Component.h"

namespace game {

class TaskUtil {
public:
    using Action = std::function<void()>;
    // Starts IEDelay on the host; returns the routine's id (callers may ignore it).
    static fw::RoutineId Delay(fw::Component* mon, Action action, float time);
    // The routine: waits time seconds of game time, then runs action if it is set.
    static fw::Routine IEDelay(float time, Action action);
};

}  // namespace game
