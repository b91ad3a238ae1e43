/*
 * Update keeps swipeDelta current while the level is live, and test judges it at drag events.
 * Start clears the tracker and flags and fetches the audio source that test plays.
 */
#include "levels/Level_268.h"

#include <cmath>

#include "levels/LevelScript.h"
#include "levels/SwipePinchIdioms.h"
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
    audioSource = script::LevelAudio(this);
}

void Level_268::Update() {
    if (!script::Live(this)) return;
    script::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_268::test() {
    // The click comes before the direction is judged, so a wrong swipe is heard too, but isSound
    // limits it to once per Start.
    if (!isSound) {
        isSound = true;
        script::PlayLevelAudio(audioSource);
    }
    // Only a mainly rightward swipe passes: (50, 20) does, while (50, 50), (-50, 20) and an
    // unmoved (0, 0) do not.
    if (boolItem || std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y) || swipeDelta.x <= 0)
        return;
    script::HideAll({Obj, Item1});
    script::Show(Item2);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
