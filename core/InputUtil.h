// InputUtil: asks the UI event system whether the pointer is over any UI element.
#pragma once

namespace game {

class InputUtil {
public:
    // True when at least one UI element (any raycast target) lies under the pointer's
    // current screen position.
    static bool CheckTouchUI();
};

}  // namespace game
