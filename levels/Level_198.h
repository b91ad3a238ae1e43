// Level_198: a jigsaw with one gap. The last piece dropped on the gap completes it.
#pragma once
#include "levels/ItemDropUnderLevel.h"

namespace game {

class Level_198 : public ItemDropUnderLevel {
    FW_CLASS(Level_198)
};

}  // namespace game
