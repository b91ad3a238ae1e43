// Level_191: an egg has rolled out of the nest. Dropped back into the nest it is safe.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_191 : public ItemDropLevel {
    FW_CLASS(Level_191)
};

}  // namespace game
