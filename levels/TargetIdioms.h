// TargetIdioms: the drop tests of the target-style levels that judge a node's place against
// marker nodes rather than a radius: inside the rectangle four pivots span, or past a margin
// inside any of them. Pivots and the judged node are compared by local position, so they
// share one parent (or parents with the same origin and scale).
//
// Units: parent (canvas) units.
#pragma once

namespace fw {
class Node;
}

namespace game::script {

// True when n's local position lies inside the rectangle bounded by the local x of left and
// right and the local y of bottom and top, bounds included. False when any node is unset.
bool InsidePivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                  const fw::Node* bottom, const fw::Node* top);

// True when n's local position has passed a margin inside any of the four markers:
// x > right.x - margin, y > top.y - margin, x < left.x + margin or y < bottom.y + margin.
// False when any node is unset.
bool PastPivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                const fw::Node* bottom, const fw::Node* top, float margin);

}  // namespace game::script
