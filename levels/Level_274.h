// Level_274: a slash detector of the template (the mooring rope) reports the solving step;
// the script then swaps the moored boat for the sailing one and runs the level's win.
#pragma once
#include "levels/ReportSwapWinLevel.h"

namespace game {

class Level_274 : public ReportSwapWinLevel {
    FW_CLASS(Level_274)
};

}  // namespace game
