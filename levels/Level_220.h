// Level_220: the first tap on the object swaps Item for Item1 and solves the level; later
// taps do nothing.
#pragma once
#include "levels/TapReplaceLevel.h"

namespace game {

class Level_220 : public TapReplaceLevel {
    FW_CLASS(Level_220)
};

}  // namespace game
