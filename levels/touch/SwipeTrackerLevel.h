// SwipeTrackerLevel: the touch levels that keep a swipe tracker of their own (134, 168, 266,
// 268). Each frame the tracker follows the finger (idiom::TrackSwipe: swipeDelta is the move
// since the finger went down, screen pixels, y up); the level judges it in handlers bound to
// its object's relay. The template's `minLength` (canvas units) is the dead zone: a shorter
// move decides nothing (LongEnough). SoundOnce plays the level's own sound the first time a
// move is judged; Solved marks the level solved, hides the hint and runs the win check.
// Start replaces Level::Start (the templates keep the after picture hidden themselves).
#pragma once
#include "levels/touch/TouchLevel.h"

namespace fw {
class AudioSource;
}

namespace game {

class SwipeTrackerLevel : public TouchLevel {
public:
    fw::Vec2 startTouch, swipeDelta;       // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;                  // the level's sound has played in this level
    fw::Ref<fw::AudioSource> audioSource;  // the level's own source (its "audio")
    bool boolItem = false;                 // solved
    float minLength = 0;                   // the dead zone, canvas units (0: any move)

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    // The tracker follows a finger that is down; the press itself comes with input.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(isDraging); }

protected:
    bool LongEnough() const;
    void SoundOnce();
    void Solved();
};

}  // namespace game
