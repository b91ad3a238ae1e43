/*
 * Registers the level; its constructor passes true to PinchScaleLevel for spreading.
 */
#include "levels/Level_264.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_264);

}  // namespace game
