#include "levels/Level_136.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_136);

// The template keeps the after picture hidden itself.
void Level_136::Start() {}

void Level_136::Update() {}

}  // namespace game
