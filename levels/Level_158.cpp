/*
 * Registers Level_158 with the scene registry and adds nothing else here.
 */
#include "levels/Level_158.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_158);

}  // namespace game
