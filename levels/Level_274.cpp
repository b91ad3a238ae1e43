/*
 * Registers Level_274; all of its behaviour is inherited from ReportSwapWinLevel.
 */
#include "levels/Level_274.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_274);

}  // namespace game
