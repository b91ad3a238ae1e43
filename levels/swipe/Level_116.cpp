// Level_116: lost in the woods at night, the torch lights only the trees on the left. A
// swipe to the right turns it onto the kitten hiding in the bushes.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_116 : public SwipeTurnLevel {
    FW_CLASS(Level_116)
public:
    Level_116() : SwipeTurnLevel(Swipes::swipeR) {}
};

FW_REGISTER(Level_116);

}  // namespace game
