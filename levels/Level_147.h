// Level_147: a dark room under an empty ceiling lamp. The light bulb dropped on the socket
// screws itself in and lights up.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_147 : public ItemDropLevel {
    FW_CLASS(Level_147)
};

}  // namespace game
