/*
 * Registers the level and gives it a Start that does nothing.
 */
#include "levels/Level_299.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_299);

void Level_299::Start() {}

}  // namespace game
