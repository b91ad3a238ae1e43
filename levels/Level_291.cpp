/*
 * Only registers the level; its rope cutting is inherited from RopeCutLevel.
 */
#include "levels/Level_291.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_291);

}  // namespace game
