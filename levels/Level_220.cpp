/*
 * Registers Level_220; the tap and swap come from TapReplaceLevel.
 */
#include "levels/Level_220.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_220);

}  // namespace game
