// Level_179: a level whose puzzle lives in the generic components of its template (here a
// drag-to-target component for the fish that jumped out of its bowl). The script only
// hears their step reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_179 : public ReportWinLevel {
    FW_CLASS(Level_179)
};

}  // namespace game
