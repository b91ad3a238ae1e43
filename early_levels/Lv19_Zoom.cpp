/*
 * Registers Lv19_Zoom, which differs from Lv18_Zoom in direction, goal and MIN_SCALE.
 */
#include "early_levels/Lv19_Zoom.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv19_Zoom);

}  // namespace game
