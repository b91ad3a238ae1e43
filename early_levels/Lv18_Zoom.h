// Lv18_Zoom: flags only; behaviour arrives with its level.
// Level 18's pinch: _boolItem is raised at its goal (read by Circle, raised by DragDrop too).
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv18_Zoom : public fw::Component {
    FW_CLASS(Lv18_Zoom)
public:
    static inline bool _boolItem = false;
};

}  // namespace game
