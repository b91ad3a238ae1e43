/*
 * Makes the level known to the scene registry; cutting and winning are inherited from
 * RopeCutLevel.
 */
#include "levels/Level_85.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_85);

}  // namespace game
