// Lv19_Zoom: flags only; behaviour arrives with its level.
// Level 19's pinch: _boolItem is raised at its goal (read by ScaleObj).
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv19_Zoom : public fw::Component {
    FW_CLASS(Lv19_Zoom)
public:
    static inline bool _boolItem = false;
};

}  // namespace game
