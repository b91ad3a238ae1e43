/*
 * Registers Level_184, which adds only its own radius to ItemDropUnderLevel.
 */
#include "levels/Level_184.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_184);

}  // namespace game
