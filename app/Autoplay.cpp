/*
 * Plays the walkthrough scripts of a range of levels one after another on a single host and
 * reports each result with a summary. RunAutoplay parses the range, keeps the levels that have a
 * walkthrough file and runs each through a new Harness. Game state carries over from level to
 * level, so leftover popups are closed and the logs cleared before each script.
 */
#include "app/Autoplay.h"

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "platform/app/Harness.h"
#include "platform/app/Script.h"
#include "core/SectionSettings.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "screens/RateController.h"
#include "screens/RatePopup.h"

namespace game {

namespace {

// While alive, the harness's own "script passed" lines go nowhere; autoplay prints its own.
class QuietStdout {
public:
    QuietStdout() {
        // Flushes first, so text already buffered reaches the real stdout and not /dev/null. The
        // destructor flushes again before restoring, so the harness's output does not leak out
        // afterwards.
        std::fflush(stdout);
        saved_ = dup(fileno(stdout));
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), fileno(stdout));
            // dup2 made stdout's descriptor a copy of its own, so closing this stream leaves the
            // redirection in place.
            std::fclose(null);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, fileno(stdout));
            close(saved_);
        }
    }

private:
    int saved_ = -1;
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

// Writes out only on success. "12" becomes 12-12 and "3-7" stays as it is, while "3-", "-5" and
// "3-5-7" fail because one side is empty or holds a dash.
bool ParseLevelRange(const std::string& text, LevelRange& out) {
    const int total = SectionSettings::TotalLevel;
    auto number = [](const std::string& s, int& v) {
        // Four digits at most keep std::stoi from overflowing; the level limits are checked
        // further down.
        if (s.empty() || s.size() > 4) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        v = std::stoi(s);
        return true;
    };
    LevelRange r;
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!number(text, r.first)) return false;
        r.last = r.first;
    } else if (!number(text.substr(0, dash), r.first) || !number(text.substr(dash + 1), r.last)) {
        return false;
    }
    if (r.first < 1 || r.last > total || r.first > r.last) return false;
    out = r;
    return true;
}

std::string WalkthroughPath(int n) {
    return fw::Resources::AssetRoot() + "/walkthroughs/level_" + std::to_string(n) + ".txt";
}

std::vector<int> LevelsWithWalkthrough(const LevelRange& range) {
    std::vector<int> out;
    std::error_code ec;
    // A path that cannot be examined counts as having no walkthrough, because the error code form
    // returns false instead of throwing.
    for (int n = range.first; n <= range.last; ++n)
        if (std::filesystem::exists(WalkthroughPath(n), ec)) out.push_back(n);
    return out;
}

// Runs 30 frames before looking for the popup and 30 more after closing it; with App as host each
// batch is half a second of game time. With no popup showing, only the first batch runs.
void ClosePopups(fw::HarnessHost& host) {
    for (int i = 0; i < 30; ++i) host.StepFrame();
    RateController* rate = RateController::instance.get();
    RatePopup* popup = rate ? rate->ratePopup.get() : nullptr;
    if (!popup || !popup->node()->ActiveInHierarchy()) return;
    popup->OnClose();
    for (int i = 0; i < 30; ++i) host.StepFrame();
}

int RunAutoplay(const std::string& text, fw::HarnessHost& host, std::FILE* out) {
    LevelRange range;
    if (!ParseLevelRange(text, range)) {
        std::fprintf(out, "autoplay: \"%s\" is not a level range (N or A-B, 1-%d)\n", text.c_str(),
                     SectionSettings::TotalLevel);
        return 2;
    }
    const std::vector<int> levels = LevelsWithWalkthrough(range);
    const std::string label = std::to_string(range.first) + "-" + std::to_string(range.last);
    if (levels.empty()) {
        std::fprintf(out, "autoplay %s: no level in this range has a walkthrough\n", label.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    int passed = 0;
    // A failed level does not stop the run; the remaining levels are still played and counted.
    for (int n : levels) {
        fw::Script script;
        std::string error;
        const auto levelStart = std::chrono::steady_clock::now();
        // Taken before ClosePopups, so the reported play time includes those frames as well as the
        // script's own.
        const double gameStart = fw::Time::time;
        bool ok = fw::Script::Load(WalkthroughPath(n), script, error);
        if (ok) {
            // A player closes the rate prompt a won level may have left open; so does the demo.
            ClosePopups(host);
            // Each walkthrough checks the sounds and log lines of its own level only.
            fw::AudioLog::Clear();
            fw::Log::Clear();
            fw::Harness harness(host);
            int code;
            {
                // Scoped to this block so that stdout is restored before the result line is
                // printed, as out may be stdout itself.
                QuietStdout quiet;
                code = harness.Run(script);
            }
            ok = code == 0;
            error = harness.FailureMessage();
        }
        const double wall = Seconds(std::chrono::steady_clock::now() - levelStart);
        const double game = fw::Time::time - gameStart;
        if (ok) {
            ++passed;
            std::fprintf(out, "level %3d  passed  %5.1f s of play  %.2f s\n", n, game, wall);
        } else {
            std::fprintf(out, "level %3d  FAILED  %s\n", n, error.c_str());
        }
        // Flushed per level, so progress shows during a long run even when the output goes to a
        // pipe or file.
        std::fflush(out);
    }
    const int failed = static_cast<int>(levels.size()) - passed;
    std::fprintf(out, "autoplay %s: %zu levels with a walkthrough, %d passed, %d failed, %.2f s\n",
                 label.c_str(), levels.size(), passed, failed,
                 Seconds(std::chrono::steady_clock::now() - start));
    return failed == 0 ? 0 : 1;
}

}  // namespace game
