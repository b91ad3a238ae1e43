/*
 * A level in two stages. Update feeds the swipe tracker, test turns the current swipeDelta into
 * swipeU, and DargCord shrinks Cord by one step per call while swipeU holds.
 */
#include "levels/Level_168.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_168);

namespace {
constexpr float kSqueezeStep = 0.05f;     // y scale per drag event
// Compared with the local y scale itself, not a fraction of the starting one. From 1, seven steps
// of 0.05 get there.
constexpr float kSqueezedScale = 0.65f;   // the tube's height at which the paste is out
}  // namespace

void Level_168::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
    r.handler("test", &Level_168::test);
    r.handler("DargCord", &Level_168::DargCord);
}

void Level_168::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Cord2", &Cord2},
                       {"Sum", &Sum},
                       {"Sum1", &Sum1}});
}

void Level_168::Start() {
    // The swipe flags are class-wide, so one left set by an earlier run would allow squeezing
    // without a swipe.
    flags::Level_168::ClearAtStart();
    boolItem = isSound = isDraging = false;
    audioSource = idiom::LevelAudio(this);
    scale = Cord->localScale;
}

void Level_168::Update() {
    if (!idiom::Live(this)) return;
    idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_168::test() {
    if (!isSound) {
        isSound = true;
        idiom::PlayLevelAudio(audioSource);
    }
    // Up must strictly outweigh sideways: (10, 40) counts, (40, 40) and (0, -40) do not. Each call
    // judges afresh, so a later sideways swipe stops the squeezing.
    swipeU = std::fabs(swipeDelta.x) < std::fabs(swipeDelta.y) && swipeDelta.y > 0;
    if (swipeU) swipe = true;
}

void Level_168::DargCord() {
    if (boolItem || !swipeU || scale.y <= kSqueezedScale) return;
    scale.y -= kSqueezeStep;
    Cord->localScale = scale;
    if (scale.y > kSqueezedScale) return;
    idiom::Replace(Cord1, Cord2);
    idiom::Replace(Sum, Sum1);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
