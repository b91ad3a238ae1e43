// Level_38: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the drawn curtains). The script only hears their step reports and
// runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_38 : public ReportWinLevel {
    FW_CLASS(Level_38)
};

}  // namespace game
