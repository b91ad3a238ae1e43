/*
 * Registers Level_154, which takes all its behaviour from ReportHideLevel.
 */
#include "levels/Level_154.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_154);

}  // namespace game
