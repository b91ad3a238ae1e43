/*
 * Plain comparisons of local positions, with no state and no change to the nodes.
 */
#include "levels/TargetIdioms.h"

#include "platform/scene/Node.h"

namespace game::script {

bool InsidePivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                  const fw::Node* bottom, const fw::Node* top) {
    // An unset pivot fails the whole test, not just its own side.
    if (!n || !left || !right || !bottom || !top) return false;
    const fw::Vec3 p = n->localPosition;
    return p.x >= left->localPosition.x && p.x <= right->localPosition.x &&
           p.y >= bottom->localPosition.y && p.y <= top->localPosition.y;
}

bool PastPivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                const fw::Node* bottom, const fw::Node* top, float margin) {
    if (!n || !left || !right || !bottom || !top) return false;
    const fw::Vec3 p = n->localPosition;
    // One side is enough, and the bounds are strict: with right at 100 and margin 10, x = 91
    // passes and x = 90 does not.
    return p.x > right->localPosition.x - margin || p.y > top->localPosition.y - margin ||
           p.x < left->localPosition.x + margin || p.y < bottom->localPosition.y + margin;
}

}  // namespace game::script
