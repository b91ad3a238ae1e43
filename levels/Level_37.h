// Level_37: a level whose puzzle lives in the generic components of its template (here a
// drag-to-target component for the snowman's missing nose). The script only hears their
// step reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_37 : public ReportWinLevel {
    FW_CLASS(Level_37)
};

}  // namespace game
