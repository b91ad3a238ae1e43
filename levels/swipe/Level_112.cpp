// Level_112: a hot day and the puppy is shut in the car. A swipe down winds the window
// down. Every downward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_112 : public SwipeReplaceLevel {
    FW_CLASS(Level_112)
public:
    Level_112() : SwipeReplaceLevel(Swipes::swipeD) {}
};

FW_REGISTER(Level_112);

}  // namespace game
