/*
 * Registers Level_119, which takes its behaviour unchanged from ItemDropLevel.
 */
#include "levels/Level_119.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_119);

}  // namespace game
