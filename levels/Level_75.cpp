/*
 * Registers Level_75, which gets no method bodies here.
 */
#include "levels/Level_75.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_75);

}  // namespace game
