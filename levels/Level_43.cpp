/*
 * Registers Level_43 with the scene registry; ZoomSoundLevel supplies the behaviour.
 */
#include "levels/Level_43.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_43);

}  // namespace game
