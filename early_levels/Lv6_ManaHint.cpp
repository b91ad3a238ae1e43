#include "early_levels/Lv6_ManaHint.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv6_ManaHint);

}  // namespace game
