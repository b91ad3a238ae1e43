// ComponentTopIdioms: the decoy forms of the component-driven levels that lift a dragged node
// above the rest of the scene. While dragged the node's canvas is on the sorting layer "UI"
// and follows the finger (with its local z reset, or set to a fixed depth); on release it is
// back on "Default", the fail sound plays and it snaps back (to a stored default, or to its
// default found by name). Also the image fades these levels play when a step is solved.
#pragma once
#include "levels/LevelScript.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace fw {
class Image;
}  // namespace fw

namespace game::script {

// Sorting layer of a lifted decoy while dragged, and once it is back.
constexpr const char* kLiftedLayer = "UI";
constexpr const char* kRestingLayer = "Default";

// A drag event of a lifted decoy: layer "UI", then the follow with z reset.
void LiftFollow(fw::Node* n);
// The form that keeps the lifted node in front: layer "UI", the plain follow, then local z
// := z (parent units).
void LiftFollowAt(fw::Node* n, float z);
// Its release: layer "Default", fail sound, snap back to (def.x, def.y, 0).
void LiftMiss(fw::Node* n, fw::Vec2 def);
// The same with the default position found by the node's name among homes.
void LiftMiss(fw::Node* n, const Homes& homes);

// A fade of an image's opacity to `to` over seconds (bound to the image; none when unset).
fw::TweenHandle FadeImage(fw::Image* image, float to, float seconds);
// A picture change behind a fade: the image fades out, takes the picture, fades back in
// (each half over seconds).
void FadeToPicture(fw::Image* image, const fw::Sprite& picture, float seconds);

}  // namespace game::script
