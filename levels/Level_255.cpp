#include "levels/Level_255.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_255);

void Level_255::OnUpdate() {
    Level::OnUpdate();
    if (script::Live(this)) DOWin();
}

}  // namespace game
