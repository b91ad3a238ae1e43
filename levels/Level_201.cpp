/*
 * Registers Level_201 and defines nothing else for it.
 */
#include "levels/Level_201.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_201);

}  // namespace game
