// PictureMotion: the small motion that stands in for a character's skeletal or frame
// animation, chosen by the animation's name (case-insensitive, first match wins):
//   "idle"                      gentle bob
//   "win", "happy", "jump"      hops (with a little stretch)
//   "sad", "fail", "cry"        droops and shakes
//   "walk", "run"               sways side to side
//   "hint", "tap", "click"      pulses in scale
//   anything else               small breathing
// A motion is an offset (fractions of the picture's width and height), a turn (degrees,
// counter-clockwise) and a scale, applied about the bottom centre of the picture (pulses and
// breathing about its centre). Every motion
// is at rest at time 0 and at the end of each cycle.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Node.h"

namespace fw {

struct PictureMotion {
    Vec2 offset{0, 0};   // fractions of the rectangle's width and height
    float angle = 0;     // degrees, counter-clockwise
    Vec2 scale{1, 1};
    bool aboutCenter = false;  // scale and turn about the centre instead of the bottom
};

// The pose of the motion named by animation at time seconds into a cycle of duration seconds.
PictureMotion MotionFor(const std::string& animation, float time, float duration);
// Local transform that applies the motion to a picture covering rect (local units).
Affine PictureMotionMatrix(const PictureMotion& m, Rect rect);

}  // namespace fw
