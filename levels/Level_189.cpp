/*
 * Registers Level_189, whose drop handling is that of ItemDropLevel.
 */
#include "levels/Level_189.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_189);

}  // namespace game
