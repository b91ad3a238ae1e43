/*
 * Registers Level_142, which takes all its behaviour from ReportHideLevel.
 */
#include "levels/Level_142.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_142);

}  // namespace game
