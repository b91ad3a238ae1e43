// SwipePinchIdioms: what the touch-probe levels share. Each frame they look at where the
// finger is (touch 0, or the pointer while it is held) and ask whether a collider named like
// one of theirs lies under it; the level's Swipe component then says which way it moved.
#pragma once
#include "platform/core/Math.h"

namespace fw {
class Collider2D;
class Node;
}  // namespace fw

namespace game::script {

// The finger's screen position (pixels, y down): touch 0 when a touch is down, otherwise the
// pointer while it is held. False when neither is down.
bool FingerScreen(fw::Vec2& px);
// True when a 2D collider whose node has the name of probe's node lies under the finger
// (world point at the pointer depth), among the nodes under `within`.
bool FingerOn(const fw::Collider2D* probe, const fw::Node* within);

}  // namespace game::script

namespace game::script {

// The swipe tracker that the tracker-copy levels keep for themselves, one frame of it: a
// press (or touch 0 beginning) starts a gesture at the finger, a release (or touch 0 ending)
// ends it, and while a gesture is under way delta is the finger's position minus the start
// (screen pixels, y up; (0, 0) otherwise).
void TrackSwipe(bool& isDraging, fw::Vec2& startTouch, fw::Vec2& delta);

}  // namespace game::script
