/*
 * Registers Level_283; its header sets the radius and ItemDropLevel supplies the behaviour.
 */
#include "levels/Level_283.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_283);

}  // namespace game
