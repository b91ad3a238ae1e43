// Drop: where a released node landed.
// Distances between nodes (world or local), the drop tests against a radius, and the tests
// against marker nodes (inside the rectangle four pivots span, past a margin inside them).
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once

#include "platform/core/Math.h"

namespace fw {
class Node;
}  // namespace fw

namespace game::idiom {

// The most common drop radius, world units.
constexpr float kDropRadius = 0.86f;

// Drop radius: the 2D distance of the two world positions is at most radius.
bool InDropRadius(const fw::Node* dragged, const fw::Node* target, float radius);

// The 2D distance of two nodes' world positions, world units.
float Distance2D(const fw::Node* a, const fw::Node* b);

// How a distance is judged against a radius.
enum class Drop {
    Within,   // on target: d <= r
    Inside,   // strictly on target: d < r (fails at r)
    Away,     // moved away: d >= r
    Beyond,   // strictly away: d > r (fails at r)
};

// The test itself, on a measured distance.
bool Passes(Drop test, float distance, float radius);

// 2D distance of two nodes' world positions, world units.
float Distance(const fw::Node* a, const fw::Node* b);

// 2D distance of two nodes' local positions, parent units (used between siblings).
float LocalDistance(const fw::Node* a, const fw::Node* b);

// 2D distance of a node's local position from a local point, parent units.
float LocalDistance(const fw::Node* a, fw::Vec2 localPoint);

// The drop of node n judged against ref's world position.
bool Dropped(const fw::Node* n, const fw::Node* ref, float radius, Drop test = Drop::Within);

// True when n's local position lies inside the rectangle bounded by the local x of left and
// right and the local y of bottom and top, bounds included. False when any node is unset.
bool InsidePivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                  const fw::Node* bottom, const fw::Node* top);

// True when n's local position has passed a margin inside any of the four markers:
// x > right.x - margin, y > top.y - margin, x < left.x + margin or y < bottom.y + margin.
// False when any node is unset.
bool PastPivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                const fw::Node* bottom, const fw::Node* top, float margin);

}  // namespace game::idiom
