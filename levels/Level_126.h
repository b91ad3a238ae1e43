// Level_126: a level whose puzzle lives in the generic components of its template (here a
// drag-away component for the cloud in front of the sun). The script only hears their
// step reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_126 : public ReportWinLevel {
    FW_CLASS(Level_126)
};

}  // namespace game
