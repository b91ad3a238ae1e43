// ComponentTopIdioms: the decoy forms of the component-driven levels that lift a dragged node
// above the rest of the scene. While dragged the node's canvas is on the sorting layer "UI"
// and follows the finger with its local z reset; on release it is back on "Default", the
// fail sound plays and it snaps back (to a stored default, or to its default found by name).
#pragma once
#include "levels/LevelScript.h"
#include "platform/core/Math.h"

namespace game::script {

// Sorting layer of a lifted decoy while dragged, and once it is back.
constexpr const char* kLiftedLayer = "UI";
constexpr const char* kRestingLayer = "Default";

// A drag event of a lifted decoy: layer "UI", then the follow with z reset.
void LiftFollow(fw::Node* n);
// Its release: layer "Default", fail sound, snap back to (def.x, def.y, 0).
void LiftMiss(fw::Node* n, fw::Vec2 def);
// The same with the default position found by the node's name among homes.
void LiftMiss(fw::Node* n, const Homes& homes);

}  // namespace game::script
