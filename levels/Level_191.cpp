/*
 * Registers Level_191, which relies on ItemDropLevel for all its play.
 */
#include "levels/Level_191.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_191);

}  // namespace game
