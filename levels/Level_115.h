// Level_115: two paintings hang in each other's place. Dropping either one onto the other
// makes them trade places and solves the level; a drop elsewhere sends both home.
#pragma once
#include "levels/PaintingSwapLevel.h"

namespace game {

class Level_115 : public PaintingSwapLevel {
    FW_CLASS(Level_115)
};

}  // namespace game
