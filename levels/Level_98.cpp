#include "levels/Level_98.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_98);

// The template keeps the after picture hidden itself.
void Level_98::Start() {}

}  // namespace game
