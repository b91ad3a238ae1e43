/*
 * Makes the level known to the scene registry; RopeCutLevel is used with its default setup.
 */
#include "levels/Level_90.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_90);

}  // namespace game
