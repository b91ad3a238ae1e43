#include "levels/Level_36.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_36);

void Level_36::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
