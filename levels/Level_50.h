// Level_50: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the spider's web). The script only hears their step reports and
// runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_50 : public ReportWinLevel {
    FW_CLASS(Level_50)
};

}  // namespace game
