// Level_82: the first tap on the object swaps it for its after picture and solves the
// level; later taps do nothing.
#pragma once
#include "levels/TapReplaceLevel.h"

namespace game {

class Level_82 : public TapReplaceLevel {
    FW_CLASS(Level_82)
};

}  // namespace game
