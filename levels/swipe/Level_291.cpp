// Level_291: the countdown is over, but the rocket is still roped to its pad. A slide across
// the rope (a node tagged "link") cuts it, and the slide detector is switched off after.
// Touching the rope without sliding does nothing.
#include "levels/swipe/RopeCutLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_291 : public RopeCutLevel {
    FW_CLASS(Level_291)
public:
    Level_291() { stopSlideOnCut = true; }
};

FW_REGISTER(Level_291);

}  // namespace game
