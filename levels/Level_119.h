// Level_119: grandma waits for news. The letter dropped on the mailbox slot goes in and the
// mailbox raises its flag.
#pragma once
#include "levels/ItemDropLevel.h"

namespace game {

class Level_119 : public ItemDropLevel {
    FW_CLASS(Level_119)
};

}  // namespace game
