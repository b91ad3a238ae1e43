// Level_271: a slash detector of the template (the pile of leaves) reports the solving step;
// the script then swaps the worried girl for the happy one and runs the level's win.
#pragma once
#include "levels/ReportSwapWinLevel.h"

namespace game {

class Level_271 : public ReportSwapWinLevel {
    FW_CLASS(Level_271)
};

}  // namespace game
