// Level_114: the cheese hangs on a string high above the hungry mouse. A slide across the
// string (a node tagged "link") cuts it and the cheese drops. Touching the string without
// sliding does nothing.
#pragma once
#include "levels/RopeCutLevel.h"

namespace game {

class Level_114 : public RopeCutLevel {
    FW_CLASS(Level_114)
};

}  // namespace game
