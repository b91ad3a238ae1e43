/*
 * Registers the class; its constructor sets winOnReport for the inherited behaviour.
 */
#include "levels/Level_252.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_252);

}  // namespace game
