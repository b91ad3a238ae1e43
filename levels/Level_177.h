// Level_177: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the ribbons of the present). The script only hears their step reports
// and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_177 : public ReportWinLevel {
    FW_CLASS(Level_177)
};

}  // namespace game
