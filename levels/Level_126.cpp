/*
 * Registers Level_126, which takes its behaviour from ReportWinLevel.
 */
#include "levels/Level_126.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_126);

}  // namespace game
