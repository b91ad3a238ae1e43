/*
 * Only registers the level; its handling of reports comes from ReportWinLevel.
 */
#include "levels/Level_37.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_37);

}  // namespace game
