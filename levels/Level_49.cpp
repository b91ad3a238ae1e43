/*
 * Registers Level_49 with the scene registry and adds no logic here.
 */
#include "levels/Level_49.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_49);

}  // namespace game
