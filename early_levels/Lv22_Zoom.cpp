#include "early_levels/Lv22_Zoom.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv22_Zoom);

}  // namespace game
