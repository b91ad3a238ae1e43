/*
 * Turns a left swipe into permission to stretch a rope and wins when the rope is long enough.
 * Update tracks the finger into swipeDelta, test judges it and sets swipeL, and DargCord does
 * nothing until that flag is set. The rope's scale and angles are kept in members, changed there
 * and written back to Cord.
 */
#include "levels/Level_134.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_134);

namespace {
constexpr float kHaulStep = 0.05f;     // x scale per drag event
constexpr float kHaulTurn = 0.3f;      // degrees per drag event
constexpr float kHauledScale = 2.f;    // the rope's length at which the other side falls
}  // namespace

void Level_134::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
    r.handler("test", &Level_134::test);
    r.handler("DargCord", &Level_134::DargCord);
}

void Level_134::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Cord2", &Cord2}});
}

void Level_134::Start() {
    // The swipe flags belong to the class, not the object, so one set in an earlier run would
    // still allow hauling.
    flags::Level_134::ClearAtStart();
    boolItem = isSound = isDraging = false;
    audioSource = idiom::LevelAudio(this);
    scale = Cord->localScale;
    angles = Cord->localEuler;
}

void Level_134::Update() {
    if (!idiom::Live(this)) return;
    idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_134::test() {
    if (!isSound) {
        isSound = true;
        idiom::PlayLevelAudio(audioSource);
    }
    // A swipe must be more horizontal than vertical to be judged. A delta of (-30, 10) sets
    // swipeL, (30, 10) clears it, and (10, -30) leaves the flags as they were.
    if (std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y)) return;
    if (swipeDelta.x < 0)
        swipeL = swipe = true;
    else
        swipeL = false;
}

void Level_134::DargCord() {
    if (boolItem || !swipeL || scale.x > kHauledScale) return;
    // A rope that starts at scale 1 needs about 20 events to reach 2, and has turned about 6
    // degrees by then.
    scale.x += kHaulStep;
    angles.z -= kHaulTurn;
    Cord->localScale = scale;
    Cord->localEuler = angles;
    if (scale.x < kHauledScale) return;
    idiom::Replace(Cord1, Cord2);
    // Ends the hauling: further drag events return at the top and cannot run the win check again.
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
