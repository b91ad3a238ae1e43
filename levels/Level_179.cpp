/*
 * Registers the level, which runs entirely on ReportWinLevel.
 */
#include "levels/Level_179.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_179);

}  // namespace game
