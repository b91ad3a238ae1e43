/*
 * Registers Level_46 with the scene registry and adds no logic here.
 */
#include "levels/Level_46.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_46);

}  // namespace game
