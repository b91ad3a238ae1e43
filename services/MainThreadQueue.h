// MainThreadQueue: the hand-over point between service callbacks, which may arrive on an
// SDK's own thread, and game state, which is only touched on the main thread. Any thread
// may put a parameterless action in; the owning component drains the queue in its frame
// update, oldest action first. An action queued while the queue drains runs in the same
// drain. One lock guards putting in and taking out; actions run outside the lock.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/scene/FrameNeed.h"

namespace game {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Puts action at the end of the queue (any thread). Empty actions are dropped.
    void Enqueue(Action action);
    // Runs queued actions oldest first until the queue is empty (main thread); returns how
    // many ran. A drain stops after kDrainLimit actions (an action that keeps queueing
    // itself); the rest waits for the next drain.
    int Drain();
    // Number of actions waiting.
    std::size_t Count() const;
    // A frame as soon as an action waits (an owner's WantsFrame).
    fw::FrameNeed WantsFrame() const { return Count() ? fw::FrameNeed::Next() : fw::FrameNeed::None(); }
    // Drops every waiting action.
    void Clear();

    static constexpr int kDrainLimit = 100000;

private:
    mutable std::mutex mutex_;
    std::deque<Action> queue_;
};

}  // namespace game
