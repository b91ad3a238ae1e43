/*
 * Registers Lv1_Drag, which adds no handlers or state of its own.
 */
#include "early_levels/Lv1_Drag.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv1_Drag);

}  // namespace game
