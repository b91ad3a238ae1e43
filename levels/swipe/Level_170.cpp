// Level_170: the knight waits at the moat while the drawbridge is up. A swipe down lowers
// it. Every downward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_170 : public SwipeReplaceLevel {
    FW_CLASS(Level_170)
public:
    Level_170() : SwipeReplaceLevel(Swipes::swipeD) {}
};

FW_REGISTER(Level_170);

}  // namespace game
