/*
 * Registers Level_116; SwipeTurnLevel supplies its behaviour, set to swipeR.
 */
#include "levels/Level_116.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_116);

}  // namespace game
