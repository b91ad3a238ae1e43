// Level_176: a level whose puzzle lives in the generic components of its template (here a
// drag-to-target component for the king's crown). The script only hears their step reports
// and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_176 : public ReportWinLevel {
    FW_CLASS(Level_176)
};

}  // namespace game
