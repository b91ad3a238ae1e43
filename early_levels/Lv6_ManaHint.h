// Lv6_ManaHint: flags only; behaviour arrives with its level.
// Level 6's two-step hint: _boolHintOff hides it, _boolHint shows step 2.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv6_ManaHint : public fw::Component {
    FW_CLASS(Lv6_ManaHint)
public:
    static inline bool _boolHintOff = false;
    static inline bool _boolHint = false;
};

}  // namespace game
