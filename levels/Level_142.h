// Level_142: the puzzle lives in a component of the template (the melting ice cream put in the
// freezer). On its step report the script runs the base, hides `before` and
// runs the win check.
#pragma once
#include "levels/ReportHideLevel.h"

namespace game {

class Level_142 : public ReportHideLevel {
    FW_CLASS(Level_142)
};

}  // namespace game
