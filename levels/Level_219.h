// Level_219: the child got the coffee and Dad the glass of milk. Dropping either drink onto
// the other makes them trade places and solves the level; a drop elsewhere sends only the
// dragged drink home.
#pragma once
#include "levels/PairTradeLevel.h"

namespace game {

class Level_219 : public PairTradeLevel {
    FW_CLASS(Level_219)
};

}  // namespace game
