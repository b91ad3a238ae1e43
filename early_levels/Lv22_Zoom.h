// Lv22_Zoom: flags only; behaviour arrives with its level.
// Level 22's pinch: _boolItem is raised at its goal (read by ScaleApple).
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv22_Zoom : public fw::Component {
    FW_CLASS(Lv22_Zoom)
public:
    static inline bool _boolItem = false;
};

}  // namespace game
