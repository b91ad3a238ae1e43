/*
 * Registers Level_209; its handling of reports is inherited from ReportWinLevel.
 */
#include "levels/Level_209.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_209);

}  // namespace game
