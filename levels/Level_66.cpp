/*
 * Registers Level_66 with the scene registry; PaintingSwapLevel runs the swap.
 */
#include "levels/Level_66.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_66);

}  // namespace game
