/*
 * Answers a step report with the win check, provided script::Live accepts the level.
 */
#include "levels/Level_105.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_105);

void Level_105::OnUpdate() {
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
