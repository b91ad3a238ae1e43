// The shared interaction idioms of the game, written once and called by every behaviour,
// level script and early-level component:
//   drag follow (the pointer's screen position turned into a world point 6 units in front
//   of the main camera, in three forms), default position, snap back, drop radius,
//   fail and tap sounds, locking after success, and the three ways a component reports
//   success (step report, win check, signal flags raised by the caller).
#pragma once
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class Node;
class Component;
class AudioSource;
class AudioClip;
class RectTransform;
class SkeletonGraphic;
}  // namespace fw

namespace game {

namespace idiom {

// Depth, in world units in front of the camera, at which dragged nodes follow the finger.
constexpr float kDragDepth = 6.f;
// The most common drop radius, world units.
constexpr float kDropRadius = 0.86f;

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

// Drop radius: the 2D distance of the two world positions is at most radius.
bool InDropRadius(const fw::Node* dragged, const fw::Node* target, float radius);
// The 2D distance of two nodes' world positions, world units.
float Distance2D(const fw::Node* a, const fw::Node* b);

// A random fail sound of the sound manager (honours the sound switch), and its visible twin
// (CueTwins: a cross at the finger), shown with the sound on or off.
void PlayFailSound();
// The sound manager's tap sound, and its twin (a count of the taps in a row on one thing).
void PlayTapSound();
// The sound manager's true sound.
void PlayTrueSound();

// Locking after success: the node's pointer relay no longer reaches any handler.
void LockRelay(fw::Node* n);
void UnlockRelay(fw::Node* n);

// Step report: HideHint, then OnUpdate of the Level component on the component's own node
// (false when there is none).
bool StepReport(const fw::Component* c);
// Win check: CheckWin of the game controller.
void WinCheck();
// True while the HUD is open and no win has started (state-gated input acts only then).
bool InPlay();


// --- taps, own sounds, shakes ---------------------------------------------------------------

// Whether the sound manager's sound switch is on (false when there is no sound manager).
bool SoundOn();
// The own audio source: the one on the component's own node (null when there is none).
fw::AudioSource* OwnAudioSource(const fw::Component* c);
// An own sound: clip (when given) is put on the source first; it plays only when the sound
// switch is on and the source exists, and, with unlessPlaying, not while it already sounds.
// True when it started.
bool PlayOwnSound(fw::AudioSource* source, const std::shared_ptr<fw::AudioClip>& clip = nullptr,
                  bool unlessPlaying = false);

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
// HideHint of the Level on the component's own node, when there is one.
void HideLevelHint(const fw::Component* c);

// Swaps a before picture for an after picture: hides one node, shows the other.
void Swap(fw::Node* hide, fw::Node* show);
// A screen point (pixels, y down) as the phone reports touches: y up from the bottom edge.
fw::Vec2 ScreenYUp(fw::Vec2 px);

// Validation: references a handler or step needs, left unset in the template
// (Need(report, {{"Obj", &Obj}, {"Effect", &Effect}})).
void Need(fw::ValidationReport& report,
          std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs);

// --- signal flags, contacts, template checks (characters, triggers, early drags) ---------

// Signal flags: the usual set a solved step raises for the watchers: _boolPlayer of Player
// (the character's reaction, then the character win), _boolHintOff of ManaHint (hint
// hidden) and _boolTrue of TrueFall (tick and true sound).
void SignalSolved();
// Fingers down this frame (touches not ending or cancelled in it).
int FingersDown();
// A timed routine that raises a signal flag after seconds (run it with StartRoutine):
// StartRoutine(idiom::RaiseAfter(1.f, ManaLevel::_level)).
fw::Routine RaiseAfter(float seconds, bool& flag);
// Switches a node's 2D collider on or off (nothing when it has none).
void SetColliderEnabled(fw::Node* n, bool on);
// RockZ that comes to rest at `rest` degrees instead of 0.
fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float rest, float step, int loops);
// The handlers of c's class that the template holding c binds anywhere (relay entries,
// buttons), so Validate asks only for the fields of the handlers a template really uses.
std::set<std::string> BoundHandlers(const fw::Component* c);
// Need, for references that only `handler` uses: reported when the template binds it.
void NeedFor(fw::ValidationReport& report, const std::set<std::string>& bound,
             const char* handler,
             std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs);
// The same for sound clips that only `handler` uses.
void NeedClipsFor(fw::ValidationReport& report, const std::set<std::string>& bound,
                  const char* handler,
                  std::initializer_list<std::pair<const char*, const std::shared_ptr<fw::AudioClip>*>> clips);

}  // namespace idiom
}  // namespace game
