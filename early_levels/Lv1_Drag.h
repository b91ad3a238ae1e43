// Lv1_Drag: an empty component that level 1's template carries; it has no fields and does
// nothing.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv1_Drag : public fw::Component {
    FW_CLASS(Lv1_Drag)
};

}  // namespace game
