// Level_170: the knight waits at the moat while the drawbridge is up. A swipe down lowers
// it. Every downward swipe is used up when seen; only the first one does anything.
#pragma once
#include "behaviours/Swipes.h"
#include "levels/SwipeReplaceLevel.h"

namespace game {

class Level_170 : public SwipeReplaceLevel {
    FW_CLASS(Level_170)
public:
    Level_170() : SwipeReplaceLevel(Swipes::swipeD) {}
};

}  // namespace game
