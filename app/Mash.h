// Mash: random play of a range of levels, to find levels a flailing player wins and to soak
// the game in random input. Each level is opened fresh for every session; a session plays
// up to K random actions — taps, short and long drags, swipes and pinches at random points
// of the level's card; a quarter of the drags and pinches grab one of its interactive nodes —
// and ends at the first win. The actions
// are harness statements, so a winning one can be pasted into a walkthrough as it is printed.
//
//   fumewick --headless --mash 1-300 [--runs N] [--actions K] [--seed S]
//
// One line per level (its wins, and for each won session the action that won) and a summary
// go to the output. The same seed plays the same actions, and each level's sessions depend
// only on the seed and the level's number: level 42 plays alike alone and inside 1-300.
//
// With --max-wins M the run is a check: it fails (exit 1) when a level was won in more than M
// of its sessions, unless the allowance file (--allow FILE) lists it with a reason. The file
// holds one "N  reason" a line ('#' comments, blank lines) and at most kMaxAllowed levels.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace fw {
class HarnessHost;
}

namespace game {

struct MashOptions {
    int runs = 10;        // sessions per level
    int actions = 25;     // actions per session
    std::uint32_t seed = 1;
    int maxWins = -1;     // the check: most sessions a level may be won in (-1: no check)
    std::map<int, std::string> allowed;  // levels the check lets pass, with their reasons
};

// The most levels an allowance file may list: it is for the first tutorial levels only.
constexpr int kMaxAllowed = 10;

// Parses --runs / --actions values (1..10000); false for anything else.
bool ParseMashCount(const std::string& text, int& out);
// Parses an allowance file's text: one "N  reason" a line (1 <= N <= 300, the reason not
// empty, each level once), at most kMaxAllowed levels. False with the line's fault in error.
bool ParseMashAllowance(const std::string& text, std::map<int, std::string>& out,
                        std::string& error);
// The seed of level n's sessions for a run seed.
std::uint32_t MashLevelSeed(std::uint32_t seed, int level);

// Plays the range on the host (the running headless game). Returns 0 when every level
// opened (and, with a check, none failed it), 1 when one did not, 2 for a malformed range.
int RunMash(const std::string& range, const MashOptions& options, fw::HarnessHost& host,
            std::FILE* out = stdout);

}  // namespace game
