// Level_43: the shark circles the little pufferfish. Spread two fingers on the fish and it
// puffs up; at twice its size the ZoomOut on the level's node wins. While two fingers work
// the fish, its puff sound plays once at a time.
#pragma once
#include "levels/ZoomSoundLevel.h"

namespace game {

class Level_43 : public ZoomSoundLevel {
    FW_CLASS(Level_43)
};

}  // namespace game
