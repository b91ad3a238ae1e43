// Level_247: the chick sits in the fishbowl and the goldfish in the nest. Dropping either on
// its own home swaps them (the dropped one takes the other's place at once, the other
// glides over); dropped anywhere else it goes back.
#pragma once
#include "levels/TargetSwapLevel.h"

namespace game {

class Level_247 : public TargetSwapLevel {
    FW_CLASS(Level_247)
};

}  // namespace game
