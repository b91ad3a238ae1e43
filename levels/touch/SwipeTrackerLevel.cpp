/*
 * Feeds the finger's move into shared swipe state while the level is live; subclasses judge it
 * through the protected helpers.
 */
#include "levels/touch/SwipeTrackerLevel.h"

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"

namespace game {

void SwipeTrackerLevel::Reflect(fw::Reflector& r) {
    TouchLevel::Reflect(r);
    r.field("minLength", minLength);
}

void SwipeTrackerLevel::Start() {
    boolItem = isSound = isDraging = false;
    startTouch = swipeDelta = {0, 0};
    audioSource = idiom::LevelAudio(this);
}

void SwipeTrackerLevel::Update() {
    if (!idiom::Live(this)) return;
    idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
}

bool SwipeTrackerLevel::LongEnough() const {
    // Zero or less skips the measuring, so even an unmoved finger passes.
    return minLength <= 0 || idiom::SwipeLength(node(), swipeDelta) >= minLength;
}

void SwipeTrackerLevel::SoundOnce() {
    // Only Start clears this flag here, so later swipes stay silent.
    if (isSound) return;
    isSound = true;
    idiom::PlayLevelAudio(audioSource);
}

void SwipeTrackerLevel::Solved() {
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
