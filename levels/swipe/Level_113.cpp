// Level_113: a stormy night; the lighthouse beam sweeps the open sea while a ship steers
// for the rocks on the other side. A swipe to the left turns the beam onto the rocks.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_113 : public SwipeTurnLevel {
    FW_CLASS(Level_113)
public:
    Level_113() : SwipeTurnLevel(Swipes::swipeL) {}
};

FW_REGISTER(Level_113);

}  // namespace game
