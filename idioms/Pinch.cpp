#include "idioms/Pinch.h"

#include "idioms/Idioms.h"

#include <algorithm>

#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"

namespace game::idiom {

int PinchDirection() {
    if (fw::Input::touchCount() != 2) return 0;
    fw::Touch t0 = fw::Input::GetTouch(0), t1 = fw::Input::GetTouch(1);
    if (t0.phase != fw::TouchPhase::Moved || t1.phase != fw::TouchPhase::Moved) return 0;
    fw::Vec2 cur = t0.position - t1.position;
    fw::Vec2 prev = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    float change = cur.Length() - prev.Length();
    return change > 0 ? 1 : (change < 0 ? -1 : 0);
}

float PinchScale(fw::Node* n, int dir, float step, float minScale, float maxScale) {
    if (!n) return 0;
    fw::Vec3& s = n->localScale;
    if (dir > 0 && s.x < maxScale && s.y < maxScale) {
        s = {std::min(maxScale, s.x + step), std::min(maxScale, s.y + step), 1};
    } else if (dir < 0 && s.x > minScale && s.y > minScale) {
        s = {std::max(minScale, s.x - step), std::max(minScale, s.y - step), 1};
    }
    return s.x;
}

}  // namespace game::idiom
