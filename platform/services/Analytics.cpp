/*
 * Turns events, user properties and other services' records into JSON objects stamped with the
 * game time. All of them pass through Record, which adds each one to memory and to the file under
 * a single lock, so both have the same order. The queries scan the memory copy and never read the
 * file.
 */
#include "platform/services/Analytics.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/DataPaths.h"

namespace fw {

namespace {

// Beyond this the oldest record is dropped, so counts and lookups cover the newest 100000 records
// at most.
constexpr size_t kMemoryLimit = 100000;  // records kept for tests and the harness

struct State {
    std::mutex mutex;
    std::vector<nlohmann::ordered_json> records;
    bool warned = false;
};

State& S() {
    static State s;
    return s;
}

// Rounded to milliseconds: 12.34567 becomes 12.346.
double Now() { return std::round(Time::time * 1000.0) / 1000.0; }

// Appends one line to the file; the caller holds the mutex.
void WriteLine(State& s, const std::string& line) {
    // Asked for on each line, so a data folder set later takes effect from the next record on.
    const std::string path = Analytics::FilePath();
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
        // Buffered data may reach the disk only at close, so a failing close counts as a failed
        // write. It is called first so that the file is closed whatever ok says.
        ok = (std::fclose(f) == 0) && ok;
    }
    // One warning per run of failures; the next successful write arms it again.
    if (!ok && !s.warned) {
        s.warned = true;
        Log::Warning("Analytics: cannot write " + path);
    } else if (ok) {
        s.warned = false;
    }
}

void Record(nlohmann::ordered_json rec) {
    auto& s = S();
    // Made before rec is moved away and outside the lock. Invalid UTF-8 is replaced instead of
    // throwing, and the -1 indent keeps the record on one line.
    const std::string line = rec.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(s.mutex);
    if (s.records.size() >= kMemoryLimit) s.records.erase(s.records.begin());
    s.records.push_back(std::move(rec));
    WriteLine(s, line);
}

}  // namespace

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    nlohmann::ordered_json rec;
    rec["t"] = Now();
    rec["type"] = "event";
    rec["name"] = name;
    // An explicit object, so an event without parameters is written with {} and not null.
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& a : params) p[a.name] = a.value;
    rec["params"] = std::move(p);
    Record(std::move(rec));
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json rec;
    rec["t"] = Now();
    rec["type"] = "user_property";
    rec["name"] = name;
    rec["value"] = value;
    Record(std::move(rec));
}

void Analytics::Append(nlohmann::ordered_json record) {
    if (!record.is_object()) return;
    if (!record.contains("t")) {
        // New keys go to the end of an ordered object, so the record is rebuilt to get "t" in
        // front.
        nlohmann::ordered_json rec;
        rec["t"] = Now();
        for (auto it = record.begin(); it != record.end(); ++it) rec[it.key()] = it.value();
        record = std::move(rec);
    }
    Record(std::move(record));
}

bool Analytics::HasEvent(const std::string& name) { return EventCount(name) > 0; }

int Analytics::EventCount(const std::string& name) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const auto& r : s.records)
        if (r.value("type", "") == "event" && r.value("name", "") == name) ++n;
    return n;
}

std::string Analytics::UserProperty(const std::string& name) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Searched from the newest record back, so the first match is the last value set.
    for (auto it = s.records.rbegin(); it != s.records.rend(); ++it)
        if (it->value("type", "") == "user_property" && it->value("name", "") == name)
            return it->value("value", "");
    return {};
}

std::vector<nlohmann::ordered_json> Analytics::Records() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.records;
}

void Analytics::ClearRecords() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.records.clear();
}

std::string Analytics::FilePath() { return DataPaths::Join(DataPaths::DataDir(), "analytics.jsonl"); }

}  // namespace fw
