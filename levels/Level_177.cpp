/*
 * Registers the level, leaving its whole behaviour to ReportWinLevel.
 */
#include "levels/Level_177.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_177);

}  // namespace game
