/*
 * Actions wait in a mutex-guarded deque and are taken out one at a time, with the lock released
 * before each call, so an action may itself call Enqueue, Count or Clear without deadlocking.
 */
#include "services/MainThreadQueue.h"

#include "platform/core/Log.h"
#include "platform/core/LoopWake.h"

namespace game {

void MainThreadQueue::Enqueue(Action action) {
    if (!action) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(action));
    }
    fw::LoopWake::Now();  // drained in the next frame
}

int MainThreadQueue::Drain() {
    int ran = 0;
    while (ran < kDrainLimit) {
        Action next;
        {
            std::lock_guard lock(mutex_);
            // The warning below is reached only after 100000 actions, even if the last one emptied
            // the queue.
            if (queue_.empty()) return ran;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        next();
        ++ran;
    }
    fw::Log::Warning("Main-thread queue: drain stopped after " + std::to_string(kDrainLimit) +
                     " actions");
    return ran;
}

std::size_t MainThreadQueue::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

}  // namespace game
