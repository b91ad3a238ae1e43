// Hints: the second hint a level sells after its first step.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <functional>

#include "core/Level.h"

namespace fw {
class Node;
}  // namespace fw

namespace game::idiom {

// The HUD hint indicator fades out over this before a second hint shows, seconds.
constexpr float kHintIndicatorFadeSeconds = 0.1f;

// After the first step: when the level's hint is shown, hide it and show hint2 (after
// delaySeconds, 0: at once); otherwise offer the button that sells the second hint.
void OfferSecondHint(Level* level, fw::Node* hint2, fw::Node* button, float delaySeconds = 0);

// The button: only in Play; hint sound; rewarded video; on the reward the HUD indicator
// fades out, hint2 shows, the hint event is sent, then afterReward.
void PressSecondHint(Level* level, fw::Node* hint2, std::function<void()> afterReward);

// A drag that takes the hint away: the level's hint hides, then n follows the finger with
// its local z reset (FollowZ), turned to rotationZ degrees where one is given.
void FollowHidingHint(Level* level, fw::Node* n);
void FollowHidingHint(Level* level, fw::Node* n, float rotationZ);

}  // namespace game::idiom
