/*
 * Registers the level; SwipeReplaceLevel does the work, constructed with Swipes::swipeU.
 */
#include "levels/Level_169.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_169);

}  // namespace game
