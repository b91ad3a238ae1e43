#include "levels/Level_252.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_252);

void Level_252::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) DOWin();
}

}  // namespace game
