/*
 * Registers Level_47 with the scene registry; TapShakeCountLevel does the counting.
 */
#include "levels/Level_47.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_47);

}  // namespace game
