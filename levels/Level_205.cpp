/*
 * Registers Level_205 through FW_REGISTER and defines no methods.
 */
#include "levels/Level_205.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_205);

}  // namespace game
