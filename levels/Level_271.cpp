/*
 * Registers the level; ReportSwapWinLevel does the swap and the win.
 */
#include "levels/Level_271.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_271);

}  // namespace game
