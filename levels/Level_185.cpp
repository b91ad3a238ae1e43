/*
 * Registers Level_185, which takes its behaviour from ItemDropLevel unchanged.
 */
#include "levels/Level_185.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_185);

}  // namespace game
