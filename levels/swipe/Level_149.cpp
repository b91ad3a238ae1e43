// Level_149: the puppy waits outside the glass door. A swipe to the left slides the door
// open. Every leftward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_149 : public SwipeReplaceLevel {
    FW_CLASS(Level_149)
public:
    Level_149() : SwipeReplaceLevel(Swipes::swipeL) {}
};

FW_REGISTER(Level_149);

}  // namespace game
