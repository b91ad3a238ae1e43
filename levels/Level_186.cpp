#include "levels/Level_186.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_186);

// The template keeps the after picture hidden itself.
void Level_186::Start() {}

void Level_186::Update() {}

}  // namespace game
