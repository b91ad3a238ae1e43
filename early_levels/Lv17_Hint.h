// Lv17_Hint: flags only; behaviour arrives with its level.
// Level 17's two-step hint: _boolHintOff hides it (raised by TapButton), _boolHint shows step 2.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv17_Hint : public fw::Component {
    FW_CLASS(Lv17_Hint)
public:
    static inline bool _boolHintOff = false;
    static inline bool _boolHint = false;
    static inline bool _boolHint1 = false;
};

}  // namespace game
