/*
 * Registers the level; SwipeReplaceLevel does the work, constructed with Swipes::swipeD.
 */
#include "levels/Level_170.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_170);

}  // namespace game
