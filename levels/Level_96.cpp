#include "levels/Level_96.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_96);

// The template keeps the after picture hidden itself.
void Level_96::Start() {}

void Level_96::Update() {}

}  // namespace game
