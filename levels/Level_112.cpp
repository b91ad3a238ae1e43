/*
 * Registers Level_112; SwipeReplaceLevel supplies its behaviour, set to swipeD.
 */
#include "levels/Level_112.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_112);

}  // namespace game
