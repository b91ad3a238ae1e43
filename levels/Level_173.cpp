/*
 * Registers the level and adds no behaviour to ReportWinLevel.
 */
#include "levels/Level_173.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_173);

}  // namespace game
