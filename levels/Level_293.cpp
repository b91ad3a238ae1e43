/*
 * Only registers the level; its drop handling is inherited from ItemDropUnderLevel.
 */
#include "levels/Level_293.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_293);

}  // namespace game
