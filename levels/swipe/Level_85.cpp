// Level_85: opening day, and the red ribbon still bars the shop door. A slide across the
// ribbon (a node tagged "link") cuts it and the shop is open. Touching the ribbon without
// sliding does nothing.
#include "levels/swipe/RopeCutLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_85 : public RopeCutLevel {
    FW_CLASS(Level_85)
public:
    Level_85() : RopeCutLevel("Pape", "Pape1") {}
};

FW_REGISTER(Level_85);

}  // namespace game
