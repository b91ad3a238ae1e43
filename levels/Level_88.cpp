/*
 * Makes the level known to the scene registry; dragging and dropping are inherited from
 * ItemDropLevel.
 */
#include "levels/Level_88.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_88);

}  // namespace game
