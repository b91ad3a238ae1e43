/*
 * Registers Level_208; its handling of reports is inherited from ReportWinLevel.
 */
#include "levels/Level_208.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_208);

}  // namespace game
