// Lv23_Zoom: flags only; behaviour arrives with its level.
// Level 23's pinch: _boolItem is raised at its goal (read by ScaleSmall).
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv23_Zoom : public fw::Component {
    FW_CLASS(Lv23_Zoom)
public:
    static inline bool _boolItem = false;
};

}  // namespace game
