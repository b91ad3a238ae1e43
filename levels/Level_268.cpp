/*
 * Update tracks the swipe while the level is live; test judges the current delta at drag events
 * and, once it counts, swaps the pictures and sets boolItem so the win cannot run twice.
 */
#include "levels/Level_268.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_268);

void Level_268::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.handler("test", &Level_268::test);
}

void Level_268::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj},
                       {"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_268::Start() {
    boolItem = isSound = isDraging = false;
    startTouch = swipeDelta = {0, 0};
    audioSource = idiom::LevelAudio(this);
}

void Level_268::Update() {
    if (!idiom::Live(this)) return;
    idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_268::test() {
    // Comes before the direction check, so a refused swipe clicks too, but once per Start.
    if (!isSound) {
        isSound = true;
        idiom::PlayLevelAudio(audioSource);
    }
    // Horizontal must strictly outweigh vertical and point right: (40, 15) passes, (20, 20) and
    // (-40, 5) do not.
    if (boolItem || std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y) || swipeDelta.x <= 0)
        return;
    idiom::HideAll({Obj, Item1});
    idiom::Show(Item2);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
