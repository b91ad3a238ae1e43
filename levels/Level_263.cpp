/*
 * Registers the level, which adds nothing to RopeCutLevel's slide-and-cut play.
 */
#include "levels/Level_263.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_263);

}  // namespace game
