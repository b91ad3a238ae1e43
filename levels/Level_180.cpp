/*
 * Registers Level_180 with the scene registry and defines no methods.
 */
#include "levels/Level_180.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_180);

}  // namespace game
