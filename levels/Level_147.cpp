/*
 * Registers Level_147, which takes its whole drop puzzle from ItemDropLevel.
 */
#include "levels/Level_147.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_147);

}  // namespace game
