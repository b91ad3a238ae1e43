/*
 * Registers Level_149; SwipeReplaceLevel does the work, given Swipes::swipeL.
 */
#include "levels/Level_149.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_149);

}  // namespace game
