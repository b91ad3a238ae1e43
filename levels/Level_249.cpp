/*
 * Registers the class; its swap behaviour is inherited from TargetSwapLevel.
 */
#include "levels/Level_249.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_249);

}  // namespace game
