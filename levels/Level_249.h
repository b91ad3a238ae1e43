// Level_249: the winter boots stand on the beach towel and the flip-flops in the snow.
// Dropping either on its own place swaps them (the dropped one takes the other's place at
// once, the other glides over); dropped anywhere else it goes back.
#pragma once
#include "levels/TargetSwapLevel.h"

namespace game {

class Level_249 : public TargetSwapLevel {
    FW_CLASS(Level_249)
};

}  // namespace game
