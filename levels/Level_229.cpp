/*
 * Registers the level class and defines no other behaviour here.
 */
#include "levels/Level_229.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_229);

}  // namespace game
