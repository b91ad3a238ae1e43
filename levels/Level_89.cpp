/*
 * Makes the level known to the scene registry; the slide rule is inherited from RopeCutLevel.
 */
#include "levels/Level_89.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_89);

}  // namespace game
