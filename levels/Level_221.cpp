/*
 * Registers Level_221 through FW_REGISTER and defines no methods.
 */
#include "levels/Level_221.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_221);

}  // namespace game
