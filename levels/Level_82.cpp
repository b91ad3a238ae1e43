/*
 * Makes the level known to the scene registry; the tap rule is inherited from TapReplaceLevel.
 */
#include "levels/Level_82.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_82);

}  // namespace game
