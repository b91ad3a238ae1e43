/*
 * Registers Level_56 with the scene registry; ReportWinLevel handles the reports.
 */
#include "levels/Level_56.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_56);

}  // namespace game
