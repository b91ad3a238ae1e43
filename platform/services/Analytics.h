// Analytics: events with parameters and user properties, written as JSON lines to
// "analytics.jsonl" in the data folder (one object per line, appended as they happen) and
// kept in memory for tests and the harness ("expect event NAME"). Lines look like
//   {"t":12.5,"type":"event","name":"ad_impression","params":{"ad_source":"local",...}}
//   {"t":12.5,"type":"user_property","name":"LevelLoaded","value":"lvl_07"}
// where t is the game time in seconds. Parameters keep the order they were given in.
// Without a data folder the records live in memory only. Calls may come from any thread.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fw {

// One event parameter: a name and a text, whole-number or floating-point value.
struct AnalyticsParameter {
    std::string name;
    nlohmann::ordered_json value;
    AnalyticsParameter(std::string n, const std::string& v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(v) {}
};

class Analytics {
public:
    // Sends the event name without parameters.
    static void LogEvent(const std::string& name);
    // Sends the event name with parameters, in the order given.
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);
    // Sets the user property name to value.
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Appends one record of another service (attribution) to the same file and memory;
    // "t" is put first when the record has none.
    static void Append(nlohmann::ordered_json record);

    // True when an event of that name was sent since start or ClearRecords().
    static bool HasEvent(const std::string& name);
    // Number of events of that name sent since start or ClearRecords().
    static int EventCount(const std::string& name);
    // The last value set for a user property, or empty.
    static std::string UserProperty(const std::string& name);
    // Every record since start or ClearRecords(), oldest first.
    static std::vector<nlohmann::ordered_json> Records();
    // Forgets the in-memory records (the file is left as it is).
    static void ClearRecords();
    // The file written to ("<data>/analytics.jsonl"), or empty without a data folder.
    static std::string FilePath();
};

}  // namespace fw
