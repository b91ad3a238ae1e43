// Level_185: a toy car has lost a wheel. The wheel dropped on the empty axle goes back on.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_185 : public ItemDropLevel {
    FW_CLASS(Level_185)
};

}  // namespace game
