// Drag: the follow forms of a dragged node and its way back.
// The pointer's world point, the follow forms (plain, local z reset, under a drag parent,
// carried, tilted near a target, lifted above the scene), the one-axis slide, drawing order
// while dragged, default positions and snap backs.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace fw {
class Node;
}  // namespace fw

namespace game::idiom {

// Depth, in world units in front of the camera, at which dragged nodes follow the finger.
constexpr float kDragDepth = 6.f;

// The world point under the pointer at the drag depth.
fw::Vec3 PointerWorld();

// Plain drag follow: the node's pivot jumps to the finger (its world z becomes the point's).
void DragFollow(fw::Node* n);

// Drag follow with local z reset: world rotation (0, 0, rotationZ) first, then follow, then
// local z = 0.
void DragFollowLocalZ(fw::Node* n, float rotationZ);

void DragFollowLocalZ(fw::Node* n);

// Drag follow with a drag parent: re-parent under dragParent (keeping the world pose), then
// follow.
void DragFollowWithParent(fw::Node* n, fw::Node* dragParent);

// Back under the home parent at the end of such a drag (world pose kept).
void ReturnToHomeParent(fw::Node* n, fw::Node* homeParent);

// The node's local (x, y): its default position, taken when first enabled.
fw::Vec2 DefaultPosition(const fw::Node* n);

// Snap back: local position (default x, default y, 0) at once.
void SnapBack(fw::Node* n, fw::Vec2 defaultPos);

// Snap back to a full stored pose (local position with z, local rotation angles).
void SnapBack(fw::Node* n, fw::Vec3 localPos, fw::Vec3 localEuler);

// Depth at which slides, probes and cuts read the pointer (the pointer's own depth).
constexpr float kPointerDepth = 0.f;

// Plain form (item-style scripts): the pivot jumps to the finger, world z from the point.
void Follow(fw::Node* n);

// With local z reset (target-style scripts); rotationZ first sets the world angle.
void FollowZ(fw::Node* n);

void FollowZ(fw::Node* n, float rotationZ);

// With a drag parent: re-parented under dragParent (world pose kept), then followed.
void FollowUnder(fw::Node* n, fw::Node* dragParent, bool zReset = false);

// Back under the home parent (world pose kept) at the end of such a drag.
void GoHome(fw::Node* n, fw::Node* home);

// A carried node: its local position becomes the dragged node's local position.
void Carry(fw::Node* carried, const fw::Node* by);

// Tilt near the target: local angles (stored.x, stored.y, z) while near, else (0, 0, 0).
void Tilt(fw::Node* n, bool near, fw::Vec3 stored, float z);

// Drawing order while dragged: the canvas on the node (sorting order, layer, override).
void SetSortingOrder(fw::Node* n, int order);

void SetSortingLayer(fw::Node* n, const std::string& layer);

void SetOverrideSorting(fw::Node* n, bool on);

// One axis of movement that keeps the finger's grab offset, measured at the first drag
// event of a gesture, with optional limits on the local coordinate of that axis.
struct Slide {
    enum class Axis { X, Y };
    Axis axis = Axis::X;
    bool isClick = false;   // a gesture is under way
    float offset = 0;       // finger minus node along the axis, world units
    bool hasMin = false, hasMax = false;
    float min = 0, max = 0; // local limits, parent units

    static Slide X() { return {}; }
    static Slide Y() {
        Slide s;
        s.axis = Axis::Y;
        return s;
    }
    Slide& Min(float v) {
        hasMin = true;
        min = v;
        return *this;
    }
    Slide& Max(float v) {
        hasMax = true;
        max = v;
        return *this;
    }

    // Moves n along the axis under the finger (world coordinate p of the pointer at depth
    // 0), then clamps. Returns true on the first event of a gesture (where sounds play).
    bool Drag(fw::Node* n);
    bool DragTo(fw::Node* n, float pointerAxis);
    // The end of the gesture: the next drag measures the grab offset anew.
    void End() { isClick = false; }
    // The limits applied to a local coordinate.
    float Clamp(float local) const;
};

// The pointer's world coordinate along an axis at the pointer depth.
float PointerAxis(Slide::Axis axis);

// Sorting layer of a lifted decoy while dragged, and once it is back.
constexpr const char* kLiftedLayer = "UI";

constexpr const char* kRestingLayer = "Default";

// A drag event of a lifted decoy: layer "UI", then the follow with z reset.
void LiftFollow(fw::Node* n);

// The form that keeps the lifted node in front: layer "UI", the plain follow, then local z
// := z (parent units).
void LiftFollowAt(fw::Node* n, float z);

}  // namespace game::idiom
