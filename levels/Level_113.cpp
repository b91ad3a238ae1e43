/*
 * Registers Level_113; SwipeTurnLevel supplies its behaviour, set to swipeL.
 */
#include "levels/Level_113.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_113);

}  // namespace game
