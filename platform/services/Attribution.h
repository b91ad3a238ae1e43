// Attribution stand-in: tracked events go to the analytics file as
//   {"t":<game time>,"type":"attribution","event":"<event token>"}
// and the device's push token is kept for the service. The push token is never written to
// the log or to any file; only the fact that one was set is logged.
#pragma once
#include <string>

namespace fw {

class Attribution {
public:
    // Tracks one event by its event token (issued by the attribution service).
    static void TrackEvent(const std::string& eventToken);
    // Number of events tracked with that token since start or Reset().
    static int EventCount(const std::string& eventToken);
    // Hands the device's push token to the service (kept in memory only).
    static void SetPushToken(const std::string& token);
    // True when a non-empty push token was set.
    static bool HasPushToken();
    // Forgets the counts and the token (tests).
    static void Reset();
};

}  // namespace fw
