// Level_273: a drag-to-target component of the template (the battery) reports the solving step;
// the script then swaps the flat robot for the charged one and runs the level's win.
#pragma once
#include "levels/ReportSwapWinLevel.h"

namespace game {

class Level_273 : public ReportSwapWinLevel {
    FW_CLASS(Level_273)
};

}  // namespace game
