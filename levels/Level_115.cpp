/*
 * Registers Level_115, which takes its behaviour unchanged from PaintingSwapLevel.
 */
#include "levels/Level_115.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_115);

}  // namespace game
