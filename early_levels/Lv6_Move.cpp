#include "early_levels/Lv6_Move.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv6_Move);

}  // namespace game
