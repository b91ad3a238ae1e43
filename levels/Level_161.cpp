/*
 * Registers the level; RopeCutLevel does the work, constructed with "Sum" and "Sum1".
 */
#include "levels/Level_161.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_161);

}  // namespace game
