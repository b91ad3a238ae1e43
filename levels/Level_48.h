// Level_48: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the mud on the puppy). The script only hears their step reports and
// runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_48 : public ReportWinLevel {
    FW_CLASS(Level_48)
};

}  // namespace game
