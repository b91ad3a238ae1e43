// Level_90: cut the rope. A slide that crosses a rope piece (a node tagged "link") cuts it:
// the piece goes, the rope falls apart and the level is solved. Touching the rope without
// sliding does nothing.
#pragma once
#include "levels/RopeCutLevel.h"

namespace game {

class Level_90 : public RopeCutLevel {
    FW_CLASS(Level_90)
};

}  // namespace game
