// Look: showing, hiding, shaking and changing pictures.
// Show and hide (unset nodes skipped), before/after pairs, shakes and rocks, escalating
// amplitudes, buttons, pictures and fades, falls, colliders and character animations.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <initializer_list>
#include <string>

#include "platform/tween/Tween.h"

namespace fw {
class Image;
class RectTransform;
class SkeletonGraphic;
struct Sprite;
class Node;
}  // namespace fw

namespace game::idiom {

// A rocking shake: one sequence of three local z rotations to a, b and 0 degrees, each over
// step seconds, played loops times. Taps that come while one runs start another beside it.
fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float step, int loops);

// Shows or hides a node; a node the template left unset is skipped.
void Show(fw::Node* n);

void Hide(fw::Node* n);

// The UI rectangle of a node (null when it has none or the node is unset).
fw::RectTransform* RectOf(const fw::Node* n);

// Lets a node fall: its 2D body becomes dynamic (one is added when the node has none).
void LetFall(fw::Node* n);

// Starts a character animation the game's one way: on track 1, then on track 0, both looping.
void StartAnimation(fw::SkeletonGraphic* s, const std::string& name);

// Switches a node's 2D collider on or off (nothing when it has none).
void SetColliderEnabled(fw::Node* n, bool on);

// RockZ that comes to rest at `rest` degrees instead of 0.
fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float rest, float step, int loops);

// Each of the three turns of a shake, seconds.
constexpr float kShakeStepSeconds = 0.15f;

// Loops of a shake unless a level says otherwise.
constexpr int kShakeLoops = 3;

// Shake: rotation to +a, -a, 0 (each kShakeStepSeconds, default ease), looped n times.
fw::SequenceHandle Shake(fw::Node* n, float amplitude, int loops = kShakeLoops);

// The amplitude for tap count k (1-based) from an escalating list; the last one repeats.
float Escalate(int k, std::initializer_list<float> amplitudes);

// Before/after pair: hide before, show after.
void Replace(fw::Node* before, fw::Node* after);

void ShowAll(std::initializer_list<fw::Node*> nodes);

void HideAll(std::initializer_list<fw::Node*> nodes);

// A button that stops (or starts again) responding.
void SetButton(fw::Node* n, bool interactable);

// A tap target that stops (or starts again) responding: its button and the pointer relays of
// the node and of its children (a node that takes taps through a relay "Tap" entry keeps its
// button for the pressed look; a big picture takes them on a small child, its hit area).
void SetTappable(fw::Node* n, bool on);

// The picture of the image on n.
void SetPicture(fw::Node* n, const fw::Sprite& picture);

// A fade of an image's opacity to `to` over seconds (bound to the image; none when unset).
fw::TweenHandle FadeImage(fw::Image* image, float to, float seconds);

// A picture change behind a fade: the image fades out, takes the picture, fades back in
// (each half over seconds).
void FadeToPicture(fw::Image* image, const fw::Sprite& picture, float seconds);

}  // namespace game::idiom
