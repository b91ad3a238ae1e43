// Level_51: the elephant is far too big for the little house. Pinch two fingers on it and it
// shrinks; at half its size the ZoomIn on the level's node wins. While two fingers work the
// elephant, its squeeze sound plays once at a time.
#pragma once
#include "levels/ZoomSoundLevel.h"

namespace game {

class Level_51 : public ZoomSoundLevel {
    FW_CLASS(Level_51)
};

}  // namespace game
