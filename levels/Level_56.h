// Level_56: a level whose puzzle lives in the generic components of its template (here a
// drag-away component for the cat on guard). The script only hears their step reports and
// runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_56 : public ReportWinLevel {
    FW_CLASS(Level_56)
};

}  // namespace game
