/*
 * Registers Level_212; its drag and drop rules come from DecoyItemDropLevel.
 */
#include "levels/Level_212.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_212);

}  // namespace game
