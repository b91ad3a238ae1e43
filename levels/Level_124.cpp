/*
 * Registers Level_124 with the scene registry and defines no methods.
 */
#include "levels/Level_124.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_124);

}  // namespace game
