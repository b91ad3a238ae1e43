/*
 * Registers the level; ReportWinLevel supplies all of its behaviour.
 */
#include "levels/Level_176.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_176);

}  // namespace game
