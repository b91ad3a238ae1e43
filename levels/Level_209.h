// Level_209: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the steamed-up lenses). The script only hears their step reports and
// runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_209 : public ReportWinLevel {
    FW_CLASS(Level_209)
};

}  // namespace game
