// Level_239: a level whose puzzle lives in the generic components of its template (here a
// slash detector over the silver panels of a scratch card). The script only hears their
// step reports and runs the win check on each.
#pragma once
#include "levels/ReportWinLevel.h"

namespace game {

class Level_239 : public ReportWinLevel {
    FW_CLASS(Level_239)
};

}  // namespace game
