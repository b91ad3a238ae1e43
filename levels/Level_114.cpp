/*
 * Registers Level_114, which takes its behaviour unchanged from RopeCutLevel.
 */
#include "levels/Level_114.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_114);

}  // namespace game
