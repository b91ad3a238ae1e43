#include "levels/Level_38.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_38);

void Level_38::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
