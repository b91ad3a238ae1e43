// Level_47: shake the object by tapping it, a little harder each time (±k degrees on the
// k-th tap); the third tap solves the level. Later taps go on counting and shaking.
#pragma once
#include "levels/TapShakeCountLevel.h"

namespace game {

class Level_47 : public TapShakeCountLevel {
    FW_CLASS(Level_47)
};

}  // namespace game
