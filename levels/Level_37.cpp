#include "levels/Level_37.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_37);

void Level_37::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
