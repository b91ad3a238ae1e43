/*
 * Registers Level_210, whose OnUpdate only passes reports to Level.
 */
#include "levels/Level_210.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_210);

void Level_210::OnUpdate() { Level::OnUpdate(); }

}  // namespace game
