/*
 * Registers Level_206 through FW_REGISTER and defines no methods.
 */
#include "levels/Level_206.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_206);

}  // namespace game
