/*
 * Registers the level; its step reports are handled by the ReportWinLevel base.
 */
#include "levels/Level_255.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_255);

}  // namespace game
