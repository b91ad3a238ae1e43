// Level_169: the car is ready for school but the garage door is down. A swipe up lifts
// it. Every upward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_169 : public SwipeReplaceLevel {
    FW_CLASS(Level_169)
public:
    Level_169() : SwipeReplaceLevel(Swipes::swipeU) {}
};

FW_REGISTER(Level_169);

}  // namespace game
