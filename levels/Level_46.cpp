#include "levels/Level_46.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_46);

void Level_46::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) idiom::WinCheck();
}

}  // namespace game
