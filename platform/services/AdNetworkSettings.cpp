/*
 * Turns textual options into ad network settings in layers: the defaults, then a JSON file, then
 * the options stored by ApplyAdOption in the order given, so a later layer wins. Both sources end
 * in Apply, which does the parsing and range checks. The stored path and option list are shared
 * under one mutex, and CurrentAdSettings copies them out before it reads any file.
 */
#include "platform/services/AdNetworkSettings.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.h"
#include "platform/core/Log.h"
#include "platform/services/DataPaths.h"
#include "platform/services/LocalAdNetwork.h"

namespace fw {

namespace {

// Strips leading dashes and then one "ads-" prefix, so "--ads-fill", "ads-fill" and "fill" all
// give "fill".
std::string Normalise(const std::string& key) {
    size_t i = 0;
    while (i < key.size() && key[i] == '-') ++i;
    std::string k = key.substr(i);
    if (k.rfind("ads-", 0) == 0) k = k.substr(4);
    return k;
}

bool ParseNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    // Cleared first because strtod sets errno on a range error but does not reset it on success.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "0.5s" is refused, and so is "1e999", which overflows.
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    if (!(v == v) || v > 1e6 || v < -1e6) return false;  // NaN or absurd
    out = static_cast<float>(v);
    return true;
}

bool ParseFlag(const std::string& text, bool& out) {
    // An option given without a value counts as switched on.
    if (text.empty() || text == "1" || text == "true" || text == "yes" || text == "on") {
        out = true;
        return true;
    }
    if (text == "0" || text == "false" || text == "no" || text == "off") {
        out = false;
        return true;
    }
    return false;
}

struct Options {
    std::mutex mutex;
    std::string configPath;
    std::vector<std::pair<std::string, std::string>> list;  // in the order given
};

Options& Opts() {
    static Options o;
    return o;
}

}  // namespace

// Values are parsed into locals and checked before a field is assigned, so a refused option leaves
// the settings as they were.
bool AdNetworkSettings::Apply(const std::string& rawKey, const std::string& value) {
    const std::string key = Normalise(rawKey);
    auto bad = [&](const char* what) {
        Log::Warning("Ads settings: " + rawKey + " " + what + ": \"" + value + "\"");
        return false;
    };
    float f = 0;
    bool b = false;
    if (key == "fill") {
        if (!ParseNumber(value, f) || f < 0 || f > 1) return bad("wants a share 0..1");
        fill = f;
    } else if (key == "load-delay") {
        if (!ParseNumber(value, f) || f < 0) return bad("wants seconds >= 0");
        loadDelaySeconds = f;
    } else if (key == "reward-seconds") {
        if (!ParseNumber(value, f) || f <= 0) return bad("wants seconds > 0");
        rewardSeconds = f;
    } else if (key == "interstitial-seconds") {
        if (!ParseNumber(value, f) || f <= 0) return bad("wants seconds > 0");
        interstitialSeconds = f;
    } else if (key == "fail-reward") {
        if (!ParseFlag(value, b)) return bad("wants 0|1");
        failReward = b;
    } else if (key == "fail-interstitial") {
        if (!ParseFlag(value, b)) return bad("wants 0|1");
        failInterstitial = b;
    } else if (key == "fail-banner") {
        if (!ParseFlag(value, b)) return bad("wants 0|1");
        failBanner = b;
    } else if (key == "revenue") {
        if (!ParseFlag(value, b)) return bad("wants 0|1");
        reportRevenue = b;
    } else if (key == "reward") {
        // "player" or an empty value clears the forced outcome, which lets an option undo a
        // "grant" or "deny" that came from the file.
        if (value == "grant") rewardOutcome = true;
        else if (value == "deny") rewardOutcome = false;
        else if (value == "player" || value.empty()) rewardOutcome.reset();
        else return bad("wants grant|deny|player");
    } else {
        Log::Warning("Ads settings: unknown setting " + rawKey);
        return false;
    }
    return true;
}

bool AdNetworkSettings::LoadFile(const std::string& path) {
    std::error_code ec;
    // No file counts as success, since the default one is optional; CurrentAdSettings warns about
    // a missing path that was set explicitly.
    if (path.empty() || !std::filesystem::exists(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Ads settings: cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j;
    if (!ParseJson(ss.str(), kDataJsonLimits, j, nullptr) || !j.is_object()) {
        Log::Warning("Ads settings: " + path + " is not a JSON object; using defaults");
        return false;
    }
    // A bad entry does not stop the loop: the good ones still apply, and the false result tells
    // that something was skipped.
    bool all = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        std::string text;
        // Scalars go back to text so that file and options share the same checks: true becomes "1"
        // and 0.5 becomes "0.5".
        if (v.is_string()) text = v.get<std::string>();
        else if (v.is_boolean()) text = v.get<bool>() ? "1" : "0";
        else if (v.is_number()) text = v.dump();
        else {
            Log::Warning("Ads settings: " + path + ": " + it.key() + " has a value of the wrong type");
            all = false;
            continue;
        }
        if (Normalise(it.key()) == "config") {
            Log::Warning("Ads settings: " + path + ": \"config\" is a command-line option only");
            all = false;
            continue;
        }
        if (!Apply(it.key(), text)) all = false;
    }
    return all;
}

bool ApplyAdOption(const std::string& key, const std::string& value) {
    const std::string k = Normalise(key);
    auto& o = Opts();
    if (k == "config") {
        if (value.empty()) {
            Log::Warning("Ads settings: " + key + " wants a file path");
            return false;
        }
        std::lock_guard lock(o.mutex);
        // Only remembered here; the file is opened by the next CurrentAdSettings call, and a later
        // path replaces this one.
        o.configPath = value;
        return true;
    }
    // Tried on a scratch object first, so a bad option is reported once here and not again at each
    // replay of the list.
    AdNetworkSettings probe;
    if (!probe.Apply(key, value)) return false;
    {
        std::lock_guard lock(o.mutex);
        o.list.emplace_back(key, value);
    }
    // The stored list is read only by CurrentAdSettings, so a running network gets the option
    // directly.
    if (LocalAdNetwork* live = LocalAdNetwork::Running()) live->settings.Apply(key, value);
    return true;
}

AdNetworkSettings CurrentAdSettings() {
    auto& o = Opts();
    std::string path;
    std::vector<std::pair<std::string, std::string>> list;
    {
        std::lock_guard lock(o.mutex);
        path = o.configPath;
        list = o.list;
    }
    AdNetworkSettings s;
    if (!path.empty()) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            Log::Warning("Ads settings: " + path + " not found; using defaults");
    } else {
        path = DataPaths::Join(DataPaths::DataDir(), "ads.json");
    }
    s.LoadFile(path);
    // With fill 0.2 in the file and then the options fill=0.5 and fill=0.8, fill ends as 0.8.
    for (auto& [k, v] : list) s.Apply(k, v);
    return s;
}

// Affects later CurrentAdSettings calls only; options already applied to a running network stay in
// force there.
void ResetAdOptions() {
    auto& o = Opts();
    std::lock_guard lock(o.mutex);
    o.configPath.clear();
    o.list.clear();
}

}  // namespace fw
