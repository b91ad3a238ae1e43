/*
 * Calls ClearAtStart on its flags when the level starts; the switching itself is inherited from
 * TwoStepHint.
 */
#include "early_levels/Lv6_ManaHint.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv6_ManaHint);

void Lv6_ManaHint::Start() {
    flags::Lv6_ManaHint::ClearAtStart();
}

}  // namespace game
