/*
 * Plays random sessions on each level of a range and reports which levels were won. RunMash opens
 * a level with a harness statement, then repeatedly asks Session for one random action as script
 * text, which RunText parses and executes. A win is seen as a rise in the controller's win
 * counter, and leaving the Play state ends a session. Session draws from the generator RunMash
 * owns, so reseeding it per level decides the actions. The parsers check the options beforehand,
 * and the exit code combines levels that failed to open with levels won too often.
 */
#include "app/Mash.h"

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "app/Autoplay.h"
#include "core/SectionSettings.h"
#include "platform/app/Harness.h"
#include "platform/app/Script.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "screens/GameController.h"
#include "screens/UIController.h"
#include "screens/WinPopup.h"

namespace game {

namespace {

// The level's card in canvas units (origin at the centre, y up, as harness points are):
// below the HUD, above the banner.
constexpr float kCardLeft = -340, kCardRight = 340, kCardBottom = -510, kCardTop = 390;
constexpr int kSettleFrames = 10;  // after each action, for tweens and contacts
constexpr float kPopupSettleSeconds = 2.5f;

// The casts go sideways from Component to the handler interfaces, so a component qualifies by
// implementing one of them, whatever its class.
bool TakesPointer(const fw::Component* c) {
    return dynamic_cast<const fw::IPointerDownHandler*>(c) || dynamic_cast<const fw::IPointerUpHandler*>(c) ||
           dynamic_cast<const fw::IPointerClickHandler*>(c) || dynamic_cast<const fw::IBeginDragHandler*>(c) ||
           dynamic_cast<const fw::IDragHandler*>(c) || dynamic_cast<const fw::IEndDragHandler*>(c);
}

// An inactive node cuts off its whole subtree. The break adds a node once even if several of its
// components take the pointer, while its children are still visited, so a parent and its child can
// both be listed.
void CollectInteractive(fw::Node* n, std::vector<fw::Node*>& out) {
    if (!n->ActiveInHierarchy()) return;
    for (const auto& c : n->Components())
        if (c->enabled() && !c->IsDestroyed() && TakesPointer(c.get())) {
            out.push_back(n);
            break;
        }
    for (const auto& ch : n->Children()) CollectInteractive(ch.get(), out);
}

bool WinPopupOpen() {
    auto* ui = UIController::instance.get();
    return ui && ui->winPopup && ui->winPopup->node()->ActiveInHierarchy();
}

// Holds references to the harness and the generator, so both must outlive it.
class Session {
public:
    Session(fw::Harness& h, std::mt19937& rng) : h_(h), rng_(rng) {}

    // A random harness statement for the current level.
    std::string NextAction() {
        // The list is rebuilt for every action, since the previous one may have hidden or
        // destroyed nodes and an old pointer could dangle.
        nodes_.clear();
        if (auto* gc = GameController::instance.get())
            if (fw::Node* level = gc->currentLevelPrefab.get()) CollectInteractive(level, nodes_);
        // One draw from 0 to 99 picks the kind: 30 in 100 are taps, 20 short drags, 20 long drags,
        // 20 swipes and 10 pinches. A draw of 65, for example, passes the first two tests and
        // gives a long drag.
        const int kind = Pick(100);
        if (kind < 30) return "tap " + CardPoint();
        if (kind < 50) {
            // The angle covers a full turn in radians, so short drags go in any direction; angle 0
            // with length 50 gives "by 50,0".
            const float angle = Uniform(0, 6.2831853f), len = Uniform(20, 80);
            return "drag " + Point() + " by " + Num(len * std::cos(angle)) + "," + Num(len * std::sin(angle));
        }
        if (kind < 70) return "drag " + Point() + " -> " + CardPoint();
        static const char* kDirections[] = {"left", "right", "up", "down"};
        if (kind < 90) return std::string("swipe ") + kDirections[Pick(4)] + " on " + CardPoint();
        return std::string("pinch ") + (Pick(2) ? "in" : "out") + " on " + Point();
    }

private:
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    static std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

    // Where a flailing finger grabs: a quarter of the time one of the level's interactive
    // things, else anywhere on the card. Taps, swipes and the ends of drags do not aim (a
    // player who flails does not pick a drop point), so they use CardPoint; an aimed tap on
    // every interactive thing would only measure how few things a level shows.
    std::string Point() {
        fw::Vec2 c;
        if (!nodes_.empty() && Pick(4) == 0) {
            // Script points are in canvas units, so the node's screen point is converted first.
            // The shift of up to 15 units each way varies the grab: a node at x 100 is grabbed
            // between 85 and 115.
            c = h_.ScreenToCanvas(h_.NodeScreenPoint(nodes_[static_cast<std::size_t>(Pick(static_cast<int>(nodes_.size())))]));
            c = {c.x + Uniform(-15, 15), c.y + Uniform(-15, 15)};
        } else {
            c = {Uniform(kCardLeft, kCardRight), Uniform(kCardBottom, kCardTop)};
        }
        return Num(c.x) + "," + Num(c.y);
    }
    // Anywhere on the card.
    std::string CardPoint() {
        return Num(Uniform(kCardLeft, kCardRight)) + "," + Num(Uniform(kCardBottom, kCardTop));
    }

    fw::Harness& h_;
    std::mt19937& rng_;
    std::vector<fw::Node*> nodes_;
};

// Executes only the first statement of the text; a parse error or a failed statement returns
// false.
bool RunText(fw::Harness& h, const std::string& text, std::string& seen) {
    fw::Script script;
    if (!fw::Script::Parse(text, "mash", script, seen) || script.statements.empty()) return false;
    return h.Execute(script.statements[0], seen);
}

}  // namespace

bool ParseMashCount(const std::string& text, int& out) {
    // Five characters at most keep std::stoi within int, the largest value being 99999. Leading
    // zeros are accepted, so "00010" is 10. out is written only on success.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int v = std::stoi(text);
    if (v < 1 || v > 10000) return false;
    out = v;
    return true;
}

// Entries are gathered in a local map and moved to out at the very end, so a bad line leaves out
// as it was.
bool ParseMashAllowance(const std::string& text, std::map<int, std::string>& out, std::string& error) {
    std::map<int, std::string> allowed;
    int lineNo = 0;
    size_t pos = 0;
    // Position text.size() is still valid for substr, so empty text or a final newline yields one
    // last blank line, which is skipped and moves pos past the end.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // Trimming also removes a carriage return, so files with Windows line ends work: "  12 too
        // easy\r" becomes "12 too easy", with number "12" and reason "too easy".
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        const size_t space = line.find_first_of(" \t");
        const std::string number = line.substr(0, space);
        const size_t reasonAt = space == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", space);
        LevelRange one;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        // ParseLevelRange also accepts "12-14", so a dash is refused first; one.first is then the
        // single level.
        if (number.find('-') != std::string::npos || !ParseLevelRange(number, one))
            return fail("\"" + number + "\" is not a level number");
        if (reasonAt == std::string::npos) return fail("level " + number + " has no reason");
        // emplace does not overwrite an existing key, and its false result is what reveals a
        // repeated level.
        if (!allowed.emplace(one.first, line.substr(reasonAt)).second)
            return fail("level " + number + " is listed twice");
        // Counted after the insertion, so exactly kMaxAllowed levels pass and the next one fails.
        if (static_cast<int>(allowed.size()) > kMaxAllowed)
            return fail("more than " + std::to_string(kMaxAllowed) + " levels");
        if (end == text.size()) break;
    }
    out = std::move(allowed);
    return true;
}

// Unsigned products wrap at 32 bits, so the result is the same on every platform. Every step can
// be undone (the multipliers are odd), so under one seed two different levels never get the same
// result.
std::uint32_t MashLevelSeed(std::uint32_t seed, int level) {
    // A 32-bit integer hash of both, so neighbouring levels and seeds play unrelated sessions.
    std::uint32_t x = seed ^ (static_cast<std::uint32_t>(level) * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Returns 2 for a malformed range, 1 when a level failed to open or went over the win limit
// without an allowance, and 0 otherwise.
int RunMash(const std::string& text, const MashOptions& options, fw::HarnessHost& host, std::FILE* out) {
    LevelRange range;
    if (!ParseLevelRange(text, range)) {
        std::fprintf(out, "mash: \"%s\" is not a level range (N or A-B, 1-%d)\n", text.c_str(),
                     SectionSettings::TotalLevel);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::mt19937 rng;
    fw::Harness h(host);
    Session session(h, rng);
    long long actionsRun = 0;
    int wins = 0, levelsWon = 0, levelsOverTwo = 0, failed = 0;
    std::string overLimit, allowedOver;  // the check's findings
    for (int n = range.first; n <= range.last; ++n) {
        int levelWins = 0;
        std::string wonBy, error;
        // The level's sessions and the game's own randomness depend on the seed and n only.
        rng.seed(MashLevelSeed(options.seed, n));
        // The constant gives the game's randomness a different seed from the action generator, so
        // the two do not start from the same value.
        fw::Random::Seed(MashLevelSeed(options.seed ^ 0x5EEDu, n));
        for (int s = 1; s <= options.runs; ++s) {
            ClosePopups(host);
            // A level that does not open leaves its reason in error and loses its remaining
            // sessions.
            if (!RunText(h, "level " + std::to_string(n), error)) break;
            GameController* gc = GameController::instance.get();
            // Wins are judged against this starting count, so the counter need not be reset
            // between sessions.
            const int before = gc ? gc->winCount : 0;
            for (int a = 1; a <= options.actions; ++a) {
                const std::string action = session.NextAction();
                std::string seen;
                RunText(h, action, seen);  // an action on a point always runs
                h.Frames(kSettleFrames);
                ++actionsRun;
                auto won = [&] { return gc && gc->winCount > before; };
                auto playing = [] { return UIController::currentState == UIController::State::Play; };
                // Some levels leave play for an animation and win at its end.
                if (!won() && !playing()) h.WaitUntil([&] { return won() || playing(); }, 5.f);
                // Tested before the Play state, because a win may itself have taken the game out
                // of play and would otherwise pass for a level that was left.
                if (won()) {
                    ++levelWins;
                    wonBy += "  s" + std::to_string(s) + " a" + std::to_string(a) + ": " + action;
                    // Let the win play out, its popup open and settle, before the level is
                    // opened again (the popup's own steps run for about two seconds).
                    if (h.WaitUntil(WinPopupOpen, 6.f)) h.Wait(kPopupSettleSeconds);
                    break;
                }
                if (!playing()) break;  // left the level some other way
            }
            // Only a failed opening may leave text here, as it marks the level as FAILED below.
            error.clear();
        }
        if (!error.empty()) {
            ++failed;
            std::fprintf(out, "level %3d  FAILED  %s\n", n, error.c_str());
        } else {
            std::fprintf(out, "level %3d  won %d/%d%s\n", n, levelWins, options.runs, wonBy.c_str());
        }
        // Flushed per level so that progress shows during a long run.
        std::fflush(out);
        // Wins from sessions before a failed opening still count in the totals and against the
        // limit.
        wins += levelWins;
        levelsWon += levelWins > 0;
        // Compares with 2 in 10 in whole numbers: of 10 runs, 2 wins give 20 > 20, which is false,
        // and 3 give 30 > 20, which is true.
        levelsOverTwo += levelWins * 10 > options.runs * 2;
        // A negative maxWins switches the check off. With a limit of 2, a level won 3 times goes
        // on one of the two lists.
        if (options.maxWins >= 0 && levelWins > options.maxWins)
            (options.allowed.count(n) ? allowedOver : overLimit) += " " + std::to_string(n);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(out,
                 "mash %d-%d: %d sessions of up to %d actions per level, seed %u: %lld actions, %d wins, "
                 "%d levels won at least once, %d won in more than 2 of 10 sessions, %d failed to open, %.1f s\n",
                 range.first, range.last, options.runs, options.actions, options.seed, actionsRun, wins,
                 levelsWon, levelsOverTwo, failed, wall);
    // Without a limit the wins are only reported, and the result depends on failed openings alone.
    if (options.maxWins < 0) return failed == 0 ? 0 : 1;
    if (!allowedOver.empty())
        std::fprintf(out, "mash check: allowed to be won in more than %d sessions:%s\n", options.maxWins,
                     allowedOver.c_str());
    if (overLimit.empty()) {
        std::fprintf(out, "mash check passed: no other level was won in more than %d of %d sessions\n",
                     options.maxWins, options.runs);
    } else {
        std::fprintf(out, "mash check FAILED: won in more than %d of %d sessions:%s\n", options.maxWins,
                     options.runs, overLimit.c_str());
    }
    // A level that failed to open gives 1 even when no level went over the limit.
    return failed == 0 && overLimit.empty() ? 0 : 1;
}

}  // namespace game
