// LoopWake: wakes the window loop from any thread. A worker that finished something the main
// thread delivers (an HTTP response, a made sound, a queued service callback) calls Now(); a
// loop that sleeps until its next frame is due then runs one at once. The loop installs the
// way to wake it (the window posts an event); without one Now() does nothing.
#pragma once
#include <functional>

namespace fw {

class LoopWake {
public:
    // Installs how the loop is woken (null: no loop to wake). Main thread, while no worker
    // calls Now() (the window sets it before the scene starts and clears it after it ends).
    static void Install(std::function<void()> wake);
    // Wakes the loop (any thread). Cheap when no loop is installed.
    static void Now();
};

}  // namespace fw
