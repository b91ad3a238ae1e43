// Autoplay: plays the walkthroughs of a range of levels in a row, as a demo and as a check
// that every one of them still solves its level. Walkthroughs live under assets/walkthroughs/
// as level_<n>.txt and each starts by opening its level, so they run one after the other in
// the same game. One line per level and a summary go to the output.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace fw {
class HarnessHost;
}

namespace game {

// A range of level numbers, both ends included.
struct LevelRange {
    int first = 1;
    int last = 300;
};

// Parses "N" or "A-B" (1 <= A <= B <= 300); false for anything else.
bool ParseLevelRange(const std::string& text, LevelRange& out);
// Path of the walkthrough of level n (it may not exist).
std::string WalkthroughPath(int n);
// The levels of the range that have a walkthrough, in order.
std::vector<int> LevelsWithWalkthrough(const LevelRange& range);

// Closes the rate prompt if the previous level's win opened it (the win popup asks for it
// 0.25 s after it opens, so the popup's first half second is played out first).
void ClosePopups(fw::HarnessHost& host);

// Plays them on the host (the running headless game); returns 0 when every walkthrough
// passed, 1 when one failed or none was found, 2 for a malformed range.
int RunAutoplay(const std::string& range, fw::HarnessHost& host, std::FILE* out = stdout);

}  // namespace game
