/*
 * Registers Level_64 with the scene registry; PaintingSwapLevel runs the swap.
 */
#include "levels/Level_64.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_64);

}  // namespace game
