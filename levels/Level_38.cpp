/*
 * Only registers the level; ReportWinLevel supplies its reaction to step reports.
 */
#include "levels/Level_38.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_38);

}  // namespace game
