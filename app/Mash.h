// Mash: random play of a range of levels, to find levels a flailing player wins and to soak
// the game in random input. Each level is opened fresh for every session; a session plays
// up to K random actions — taps, short and long drags, swipes and pinches, at random points
// of the level's card and on its interactive nodes — and ends at the first win. The actions
// are harness statements, so a winning one can be pasted into a walkthrough as it is printed.
//
//   fumewick --headless --mash 1-300 [--runs N] [--actions K] [--seed S]
//
// One line per level (its wins, and for each won session the action that won) and a summary
// go to the output. The same seed plays the same actions.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace fw {
class HarnessHost;
}

namespace game {

struct MashOptions {
    int runs = 10;        // sessions per level
    int actions = 25;     // actions per session
    std::uint32_t seed = 1;
};

// Parses --runs / --actions values (1..10000); false for anything else.
bool ParseMashCount(const std::string& text, int& out);

// Plays the range on the host (the running headless game). Returns 0 when every level
// opened, 1 when one did not, 2 for a malformed range.
int RunMash(const std::string& range, const MashOptions& options, fw::HarnessHost& host,
            std::FILE* out = stdout);

}  // namespace game
