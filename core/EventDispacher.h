// EventDispacher: a string-keyed event bus. EventDispacher<> carries no argument,
// EventDispacher<T> one and EventDispacher<T, U> two; each choice of argument types has its
// own table, so a listener for <int> is never reached by a dispatch with <std::string>.
// Adding and removing take the table's lock; dispatching does not, and reads the list once
// at its start (changes made by handlers apply from the next dispatch). An error thrown by a
// handler ends the dispatch and reaches the caller.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/Callback.h"

namespace game {

template <class... Args>
class EventDispacher {
public:
    using Handler = CallbackT<Args...>;

    // Appends the handler to the event's list (a handler added twice runs twice).
    static void AddListener(const std::string& eventType, Handler handler) {
        std::lock_guard<std::mutex> lock(Mutex());
        Table()[eventType].push_back(std::move(handler));
    }
    // Removes the last occurrence of the handler; an emptied entry is removed.
    static void RemoveListener(const std::string& eventType, const Handler& handler) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Table().find(eventType);
        if (it == Table().end()) return;
        auto& list = it->second;
        for (size_t i = list.size(); i-- > 0;)
            if (list[i] == handler) {
                list.erase(list.begin() + static_cast<long>(i));
                break;
            }
        if (list.empty()) Table().erase(it);
    }
    // Runs the event's handlers in the order they were added.
    static void Dispatch(const std::string& eventType, Args... args) {
        auto it = Table().find(eventType);
        if (it == Table().end() || it->second.empty()) return;
        std::vector<Handler> snapshot = it->second;
        for (auto& h : snapshot) h(args...);
    }
    // Number of handlers registered for the event (diagnostics and tests).
    static size_t ListenerCount(const std::string& eventType) {
        auto it = Table().find(eventType);
        return it == Table().end() ? 0 : it->second.size();
    }

private:
    static std::map<std::string, std::vector<Handler>>& Table() {
        static std::map<std::string, std::vector<Handler>> eventTable;
        return eventTable;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace game
