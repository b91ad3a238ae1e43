/*
 * Registers Level_198, which uses ItemDropUnderLevel without setting a radius of its own.
 */
#include "levels/Level_198.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_198);

}  // namespace game
