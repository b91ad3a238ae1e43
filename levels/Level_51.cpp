/*
 * Registers Level_51 with the scene registry; ZoomSoundLevel supplies the behaviour.
 */
#include "levels/Level_51.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_51);

}  // namespace game
