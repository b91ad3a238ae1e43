// Level_88: a snowman without a nose. The carrot dropped on his face becomes the nose.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_88 : public ItemDropLevel {
    FW_CLASS(Level_88)
};

}  // namespace game
