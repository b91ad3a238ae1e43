/*
 * Only registers Level_36 with the scene registry; it defines no behaviour.
 */
#include "levels/Level_36.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_36);

}  // namespace game
