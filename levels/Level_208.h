// Level_208: a level whose puzzle lives in the generic components of its template (here a
// drag-away component for the big leaf that hides the ladybird). The script only hears
// their step reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_208 : public ReportWinLevel {
    FW_CLASS(Level_208)
};

}  // namespace game
