/*
 * Registers Lv18_Zoom, whose header only gives EarlyPinch its settings and overrides.
 */
#include "early_levels/Lv18_Zoom.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv18_Zoom);

}  // namespace game
