// Level_263: the birthday present is tied up tight with string. A slide across the string
// (a node tagged "link") cuts it and the present opens. Touching the string without
// sliding does nothing.
#pragma once
#include "levels/RopeCutLevel.h"

namespace game {

class Level_263 : public RopeCutLevel {
    FW_CLASS(Level_263)
};

}  // namespace game
