// Pinch: the pinch copy of the scripts that scale a node with two fingers.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once

namespace fw {
class Node;
}  // namespace fw

namespace game::idiom {

// The pinch copy: scale step per frame, largest and smallest scale, win thresholds.
constexpr float kPinchStep = 0.07f;

constexpr float kPinchMaxScale = 6.f;

constexpr float kPinchMinScale = 0.5f;

constexpr float kPinchGrowThreshold = 2.f;

constexpr float kPinchShrinkThreshold = 0.5f;

// +1 when exactly two touches moved apart this frame, -1 when they closed, 0 otherwise
// (fewer or more touches, a touch not in the moved phase, or no change).
int PinchDirection();

// One pinch step on n's local scale: grow (dir > 0, while both axes are below maxScale) or
// shrink (dir < 0, while both are above minScale) by step, clamped. Returns the new x scale
// (the old one when nothing changed).
float PinchScale(fw::Node* n, int dir, float step = kPinchStep, float minScale = kPinchMinScale,
                 float maxScale = kPinchMaxScale);

}  // namespace game::idiom
