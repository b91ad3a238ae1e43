/*
 * Registers Level_157; SwipeReplaceLevel does the work, given Swipes::swipeD.
 */
#include "levels/Level_157.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_157);

}  // namespace game
