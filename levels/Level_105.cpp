/*
 * Answers a step report with the win check while the level is live.
 */
#include "levels/Level_105.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_105);

void Level_105::OnUpdate() {
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
