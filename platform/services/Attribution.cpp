/*
 * Counts tracked events per token in memory and passes each one on to Analytics as a record
 * without a time, which Append then stamps. Counts and push token share one mutex.
 */
#include "platform/services/Attribution.h"

#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace fw {

namespace {

struct State {
    std::mutex mutex;
    std::map<std::string, int> counts;
    std::string pushToken;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Attribution::TrackEvent(const std::string& eventToken) {
    {
        // The lock ends with this block, before Analytics::Append takes its own lock and writes to
        // the file.
        auto& s = S();
        std::lock_guard lock(s.mutex);
        ++s.counts[eventToken];
    }
    nlohmann::ordered_json rec;
    rec["type"] = "attribution";
    rec["event"] = eventToken;
    Analytics::Append(std::move(rec));
}

int Attribution::EventCount(const std::string& eventToken) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.counts.find(eventToken);
    // Uses find, since operator[] would insert an entry for a token that was merely asked about.
    return it == s.counts.end() ? 0 : it->second;
}

void Attribution::SetPushToken(const std::string& token) {
    {
        auto& s = S();
        std::lock_guard lock(s.mutex);
        s.pushToken = token;
    }
    // An empty token means cleared. The message never includes the token itself.
    Log::Info(token.empty() ? "Attribution: push token cleared" : "Attribution: push token set");
}

bool Attribution::HasPushToken() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return !s.pushToken.empty();
}

void Attribution::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.counts.clear();
    s.pushToken.clear();
}

}  // namespace fw
