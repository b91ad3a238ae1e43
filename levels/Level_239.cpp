/*
 * Registers the class; all its behaviour is inherited from ReportWinLevel.
 */
#include "levels/Level_239.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_239);

}  // namespace game
