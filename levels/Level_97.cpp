/*
 * Makes the level known to the scene registry; ItemDropLevel does the work with a wider radius.
 */
#include "levels/Level_97.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_97);

}  // namespace game
