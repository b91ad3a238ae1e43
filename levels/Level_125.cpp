/*
 * Registers Level_125 with the scene registry and defines no methods.
 */
#include "levels/Level_125.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_125);

}  // namespace game
