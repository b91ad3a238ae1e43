#include "early_levels/Lv23_Zoom.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv23_Zoom);

}  // namespace game
