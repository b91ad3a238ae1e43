/*
 * Registers Level_50 with the scene registry; ReportWinLevel handles the reports.
 */
#include "levels/Level_50.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_50);

}  // namespace game
