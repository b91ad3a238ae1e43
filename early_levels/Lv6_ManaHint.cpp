/*
 * Clears both static flags at Start, since statics outlive the component and would carry over into
 * a replay.
 */
#include "early_levels/Lv6_ManaHint.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv6_ManaHint);

void Lv6_ManaHint::Start() {
    _boolHintOff = false;
    _boolHint = false;
}

}  // namespace game
