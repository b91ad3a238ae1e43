// Lv6_Move: flags only; behaviour arrives with its level.
// Level 6's cabinet mover: _bool is raised once the cabinet has moved (read by Rotton_Cord).
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv6_Move : public fw::Component {
    FW_CLASS(Lv6_Move)
public:
    static inline bool _bool = false;
};

}  // namespace game
