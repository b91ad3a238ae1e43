// Level_158: the puzzle lives in a component of the template (the crate pushed away from the dog
// flap). On its step report the script runs the base, hides `before` and
// runs the win check.
#pragma once
#include "levels/ReportHideLevel.h"

namespace game {

class Level_158 : public ReportHideLevel {
    FW_CLASS(Level_158)
};

}  // namespace game
