// LevelScript: the idioms every level script shares, written once. A level script
// (Level_36 ... Level_300) is its rule and little else: its handlers call these for the
// drag follow forms, the drop tests, the two ways of succeeding, the swap, the snap back of
// a miss and of a decoy, shakes, the before/after pair, the second hint, delays, sounds,
// and for the polls of swipe flags, link cuts and the pinch copy. The interaction idioms
// that the generic behaviours share too (drag follow at depth 6, default position, snap
// back, drop radius, fail sound, locked relays, step report, win check) live in
// behaviours/DragIdioms.h; the calls here build on them.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "behaviours/DragIdioms.h"
#include "core/Level.h"
#include "platform/core/Math.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace fw {
class AudioSource;
class Button;
class Image;
struct Sprite;
}  // namespace fw

namespace game::script {

// --- constants -------------------------------------------------------------------------

// Depth of the drag follow, world units in front of the camera.
constexpr float kDragDepth = idiom::kDragDepth;
// Depth at which slides, probes and cuts read the pointer (the pointer's own depth).
constexpr float kPointerDepth = 0.f;
// The most common drop radius, world units.
constexpr float kDropRadius = idiom::kDropRadius;
// Each of the three turns of a shake, seconds.
constexpr float kShakeStepSeconds = 0.15f;
// Loops of a shake unless a level says otherwise.
constexpr int kShakeLoops = 3;
// The partner's tween of a swap on drop, seconds (and the quick form).
constexpr float kSwapSeconds = 0.5f;
constexpr float kSwapQuickSeconds = 0.25f;
// The HUD hint indicator fades out over this before a second hint shows, seconds.
constexpr float kHintIndicatorFadeSeconds = 0.1f;
// The pinch copy: scale step per frame, largest and smallest scale, win thresholds.
constexpr float kPinchStep = 0.07f;
constexpr float kPinchMaxScale = 6.f;
constexpr float kPinchMinScale = 0.5f;
constexpr float kPinchGrowThreshold = 2.f;
constexpr float kPinchShrinkThreshold = 0.5f;
// Tag of the rope pieces a cut removes.
constexpr const char* kLinkTag = "link";

// --- drop tests -------------------------------------------------------------------------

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

// --- drag follow forms -------------------------------------------------------------------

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

// --- slide drag ---------------------------------------------------------------------------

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

// --- success ------------------------------------------------------------------------------

// Item style: done flag, hide then show the listed nodes, HideHint, win check. Every handler
// of the script returns while the done flag is set.
void ItemSuccess(Level* level, bool& done, std::initializer_list<fw::Node*> hide,
                 std::initializer_list<fw::Node*> show);
// Target style: HideHint, lock the relays of the listed nodes, then the step report to the
// script's own OnUpdate.
void TargetSuccess(Level* level, std::initializer_list<fw::Node*> lock);
// The step report of a script to itself (HideHint, then its OnUpdate).
void Report(Level* level);
// Swap on drop: dropped := other's default at once, other tweens to dropped's default.
void Swap(fw::Node* dropped, fw::Vec2 otherDefault, fw::Node* other, fw::Vec2 droppedDefault,
          float seconds = kSwapSeconds);

// --- failure and decoys --------------------------------------------------------------------

// A missed drop: fail sound and snap back to (def.x, def.y, 0).
void Miss(fw::Node* n, fw::Vec2 def);
// The same, under its home parent first.
void MissHome(fw::Node* n, fw::Node* home, fw::Vec2 def);

// Default positions of the nodes a handler serves, found again by the dragged node's name:
// the names are compared in the order the nodes were added, the first match wins.
class Homes {
public:
    // Stores n's local (x, y) as its default position.
    void Add(fw::Node* n);
    void Add(std::initializer_list<fw::Node*> nodes);
    // The default position of the first known node named as n, or null.
    const fw::Vec2* Find(const fw::Node* n) const;
    // Snaps n back to its default; false (n not moved) when no known node has its name.
    bool SnapBack(fw::Node* n) const;
    // Fail sound and snap back by name.
    void Miss(fw::Node* n) const;
    size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, fw::Vec2>> entries_;
};

// --- shakes, taps, pictures ----------------------------------------------------------------

// Shake: rotation to +a, -a, 0 (each kShakeStepSeconds, default ease), looped n times.
fw::SequenceHandle Shake(fw::Node* n, float amplitude, int loops = kShakeLoops);
// The amplitude for tap count k (1-based) from an escalating list; the last one repeats.
float Escalate(int k, std::initializer_list<float> amplitudes);
// Before/after pair: hide before, show after.
void Replace(fw::Node* before, fw::Node* after);
void Show(fw::Node* n);
void Hide(fw::Node* n);
void ShowAll(std::initializer_list<fw::Node*> nodes);
void HideAll(std::initializer_list<fw::Node*> nodes);
// A button that stops (or starts again) responding.
void SetButton(fw::Node* n, bool interactable);
// The picture of the image on n.
void SetPicture(fw::Node* n, const fw::Sprite& picture);

// --- second hint --------------------------------------------------------------------------

// After the first step: when the level's hint is shown, hide it and show hint2 (after
// delaySeconds, 0: at once); otherwise offer the button that sells the second hint.
void OfferSecondHint(Level* level, fw::Node* hint2, fw::Node* button, float delaySeconds = 0);
// The button: only in Play; hint sound; rewarded video; on the reward the HUD indicator
// fades out, hint2 shows, the hint event is sent, then afterReward.
void PressSecondHint(Level* level, fw::Node* hint2, std::function<void()> afterReward);

// --- timed routines -------------------------------------------------------------------------

// Runs fn once after seconds, as a delayed action hosted by the level.
fw::RoutineId After(Level* level, float seconds, std::function<void()> fn);

// --- sounds ----------------------------------------------------------------------------------

void PlayTap();
void PlayFail();
// A clip through the sound manager (honours the sound switch).
void PlayClip(const fw::ClipPtr& clip);
// The audio source on the level's own node, or null.
fw::AudioSource* LevelAudio(const Level* level);
// The level's audio: plays when the sound switch is on and the source exists (onlyIfSilent:
// and it is not already playing); a clip given first replaces the source's clip.
void PlayLevelAudio(fw::AudioSource* source, bool onlyIfSilent = false);
void PlayLevelAudio(fw::AudioSource* source, const fw::ClipPtr& clip);

// --- polls of other components ----------------------------------------------------------------

// False for the capture copy of a level (it lives on the capture canvas and must not act on
// the player's fingers or on flags meant for the level being played).
bool Live(const fw::Component* c);

// A swipe or contact flag: true when set; cleared when clear is true.
bool Consume(bool& flag, bool clear = true);
// The cut: while the pointer is held, the node tagged "link" under it (world point at the
// pointer depth) inside `within`, or null.
fw::Node* LinkUnderPointer(const fw::Node* within);
// Every node whose collider lies under a screen point (world point at the pointer depth),
// limited to the nodes under `within` when it is given.
std::vector<fw::Node*> NodesAtScreen(fw::Vec2 screenPx, const fw::Node* within = nullptr);

// --- the pinch copy ---------------------------------------------------------------------------

// +1 when exactly two touches moved apart this frame, -1 when they closed, 0 otherwise
// (fewer or more touches, a touch not in the moved phase, or no change).
int PinchDirection();
// One pinch step on n's local scale: grow (dir > 0, while both axes are below maxScale) or
// shrink (dir < 0, while both are above minScale) by step, clamped. Returns the new x scale
// (the old one when nothing changed).
float PinchScale(fw::Node* n, int dir, float step = kPinchStep, float minScale = kPinchMinScale,
                 float maxScale = kPinchMaxScale);

}  // namespace game::script
