/*
 * Registers Level_273; all of its behaviour is inherited from ReportSwapWinLevel.
 */
#include "levels/Level_273.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_273);

}  // namespace game
