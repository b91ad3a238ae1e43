// ScrollRectExtension: scroll-view helpers; CenterOnItem scrolls so that a cell is centred.
#pragma once
#include "platform/core/Math.h"

namespace fw {
class ScrollRect;
class RectTransform;
}

namespace game {

class ScrollRectExtension {
public:
    // Scrolls scroll so that target's centre meets the viewport's centre (clamped unless the
    // scroll view is unrestricted).
    static void CenterOnItem(fw::ScrollRect* scroll, fw::RectTransform* target);
    // World centre of a UI rectangle.
    static fw::Vec3 GetWidgetWorldPoint(fw::RectTransform* target);
    // worldPoint expressed in target's local space.
    static fw::Vec3 GetWorldPointInWidget(fw::RectTransform* target, fw::Vec3 worldPoint);
};

}  // namespace game
