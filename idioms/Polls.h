// Polls: what levels read of the fingers and of other components each frame.
// Whether a component is the live level (not its capture copy), consuming a flag, the
// finger's screen point and what lies under it (a rope link, colliders), the swipe tracker
// copy, fingers down, and delayed actions.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <functional>
#include <vector>

#include "core/Level.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class Collider2D;
class Node;
class Component;
}  // namespace fw

namespace game::idiom {

// A screen point (pixels, y down) as the phone reports touches: y up from the bottom edge.
fw::Vec2 ScreenYUp(fw::Vec2 px);

// Fingers down this frame (touches not ending or cancelled in it).
int FingersDown();

// Tag of the rope pieces a cut removes.
constexpr const char* kLinkTag = "link";

// Runs fn once after seconds, as a delayed action hosted by the level.
fw::RoutineId After(Level* level, float seconds, std::function<void()> fn);

// False for the capture copy of a level (it lives on the capture canvas and must not act on
// the player's fingers or on flags meant for the level being played).
bool Live(const fw::Component* c);

// A swipe or contact flag: true when set; cleared when clear is true.
bool Consume(bool& flag, bool clear = true);

// The cut: while the pointer is held, the node tagged "link" under it (world point at the
// pointer depth) inside `within`, or null.
fw::Node* LinkUnderPointer(const fw::Node* within);

// The first node tagged "link" inside `within` that the finger's path from one screen point
// to another (pixels, y down) passes over, sampled every few pixels so that a quick stroke
// that skips a thin rope between two frames still finds it; null when it crosses none.
fw::Node* LinkAlongStroke(const fw::Node* within, fw::Vec2 fromPx, fw::Vec2 toPx);

// A quick slash across a rope: follows the finger from frame to frame and reports the link
// (tag "link", inside `within`, or anywhere when null) that this frame's stroke crossed
// across its piece (a piece taller than wide is an upright rope, crossed sideways) while
// moving at least `minSpeed` canvas units a second (canvas units of `units`' canvas). A new
// press is no move from the last lift. Step it once a frame.
class Slash {
public:
    float minSpeed = 0;
    fw::Node* Step(const fw::Node* units, const fw::Node* within);
    // This frame's cut: with a minSpeed the slash of Step; without one the link under the
    // held finger while `sliding` (a detector's slide flag), as the first cutters had it.
    fw::Node* Cut(const fw::Node* units, const fw::Node* within, bool sliding);
    void Reset() { stroke_ = false; }
    // Whether Step has something to follow: a finger down, or a stroke not yet ended. A
    // slash is followed frame to frame, so its owner wants every frame while this holds.
    bool Busy() const;
    // Whether Cut has something to do this frame (Busy with a minSpeed; else a held finger
    // while `sliding`): a cutter wants every frame while this holds, and none otherwise.
    bool Cutting(bool sliding) const;
    // Whether a stroke between two screen points (pixels, y down) goes across the piece.
    static bool Across(const fw::Node* link, fw::Vec2 fromPx, fw::Vec2 toPx);

private:
    bool stroke_ = false;   // the finger was down in the last frame, at lastPx_
    fw::Vec2 lastPx_;
};

// Every node whose collider lies under a screen point (world point at the pointer depth),
// limited to the nodes under `within` when it is given.
std::vector<fw::Node*> NodesAtScreen(fw::Vec2 screenPx, const fw::Node* within = nullptr);

// The finger's screen position (pixels, y down): touch 0 when a touch is down, otherwise the
// pointer while it is held. False when neither is down.
bool FingerScreen(fw::Vec2& px);

// True when a 2D collider whose node has the name of probe's node lies under the finger
// (world point at the pointer depth), among the nodes under `within`.
bool FingerOn(const fw::Collider2D* probe, const fw::Node* within);
// The same at a screen point (pixels, y down): with a swipe tracker's pressPx, whether the
// stroke began on the object, however far the finger has gone since.
bool ProbeAt(const fw::Collider2D* probe, const fw::Node* within, fw::Vec2 screenPx);

// The swipe tracker that the tracker-copy levels keep for themselves, one frame of it: a
// press (or touch 0 beginning) starts a gesture at the finger, a release (or touch 0 ending)
// ends it, and while a gesture is under way delta is the finger's position minus the start
// (screen pixels, y up; (0, 0) otherwise).
void TrackSwipe(bool& isDraging, fw::Vec2& startTouch, fw::Vec2& delta);
// The length of such a delta (screen pixels) in the canvas units of n's canvas: what a
// tracker's dead zone is measured in, whatever the window size.
float SwipeLength(const fw::Node* n, fw::Vec2 deltaPx);

}  // namespace game::idiom
