/*
 * Registers a level whose empty OnUpdate replaces the base response.
 */
#include "levels/Level_102.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_102);

void Level_102::OnUpdate() {}

}  // namespace game
