/*
 * Registers the level; the cutting is inherited whole from RopeCutLevel.
 */
#include "levels/Level_262.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_262);

}  // namespace game
