#include "levels/Level_49.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_49);

void Level_49::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
