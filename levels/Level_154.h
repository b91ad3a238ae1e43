// Level_154: the puzzle lives in a component of the template (a slash detector over the dust on
// the old photo). On its step report the script runs the base, hides `before` and
// runs the win check.
#pragma once
#include "levels/ReportHideLevel.h"

namespace game {

class Level_154 : public ReportHideLevel {
    FW_CLASS(Level_154)
};

}  // namespace game
