// Level_262: the grapes hang on their stalk far above the fox. A slide across the stalk (a
// node tagged "link") cuts it and the bunch drops into the fox's paws. Touching the stalk
// without sliding does nothing.
#pragma once
#include "levels/RopeCutLevel.h"

namespace game {

class Level_262 : public RopeCutLevel {
    FW_CLASS(Level_262)
};

}  // namespace game
