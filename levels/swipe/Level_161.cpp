// Level_161: a little fish dangles on the fisherman's line. A slide across the line (a
// node tagged "link") cuts it and the fish swims free. Touching the line without sliding
// does nothing.
#include "levels/swipe/RopeCutLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_161 : public RopeCutLevel {
    FW_CLASS(Level_161)
public:
    Level_161() : RopeCutLevel("Sum", "Sum1") {}
};

FW_REGISTER(Level_161);

}  // namespace game
