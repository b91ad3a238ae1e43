/*
 * Registers Level_48 with the scene registry; ReportWinLevel handles the reports.
 */
#include "levels/Level_48.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_48);

}  // namespace game
