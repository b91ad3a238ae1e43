/*
 * Registers Level_58; its OnUpdate passes the step report straight to Level.
 */
#include "levels/Level_58.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_58);

void Level_58::OnUpdate() { Level::OnUpdate(); }

}  // namespace game
