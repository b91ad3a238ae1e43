/*
 * Registers Level_242, whose class is declared in its header.
 */
#include "levels/Level_242.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_242);

}  // namespace game
