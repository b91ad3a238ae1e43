// Level_157: too dark to read. A swipe down pulls the lamp's cord and the light comes on.
// Every downward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_157 : public SwipeReplaceLevel {
    FW_CLASS(Level_157)
public:
    Level_157() : SwipeReplaceLevel(Swipes::swipeD) {}
};

FW_REGISTER(Level_157);

}  // namespace game
