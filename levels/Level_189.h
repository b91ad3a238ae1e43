// Level_189: the birthday cake has no candle yet. The candle dropped on top of the cake is lit.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_189 : public ItemDropLevel {
    FW_CLASS(Level_189)
};

}  // namespace game
