// AdEvent: an event with listeners, raised by the ad service when a rewarded video grants
// its reward. Listeners run in the order they were added, each time the event is raised.
#pragma once
#include <memory>
#include <vector>

#include "core/Callback.h"

namespace game {

class AdEvent {
public:
    // Adds a listener (an empty one is ignored).
    void AddListener(Callback listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Runs every listener.
    void Invoke() const {
        auto copy = listeners_;
        for (auto& l : copy) l();
    }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<Callback> listeners_;
};

using AdEventPtr = std::shared_ptr<AdEvent>;

}  // namespace game
