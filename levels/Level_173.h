// Level_173: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the snow on the windscreen). The script only hears their step
// reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_173 : public ReportWinLevel {
    FW_CLASS(Level_173)
};

}  // namespace game
