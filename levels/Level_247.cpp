/*
 * Registers the class; its swap behaviour is inherited from TargetSwapLevel.
 */
#include "levels/Level_247.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_247);

}  // namespace game
