// Level_268: the room is too dark to read in. The light switch is a slider: a swipe to the
// right that starts on it (the level's own swipe tracker, judged by `test` at each drag
// event) flicks it on and the lamp lights the room. Swiping it the other way does nothing
// but click.
#include <cmath>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_268 : public Level {
    FW_CLASS(Level_268)
public:
    fw::Ref<fw::Node> Obj;             // the switch knob, off
    fw::Ref<fw::Node> Item1, Item2;    // the dark room, the lit one
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;              // the click has played in this level
    fw::Ref<fw::AudioSource> audioSource;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.handler("test", &Level_268::test);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Obj", &Obj},
                           {"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void Start() override {
        boolItem = isSound = isDraging = false;
        startTouch = swipeDelta = {0, 0};
        audioSource = idiom::LevelAudio(this);
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
    }

    void test() {
        if (!isSound) {
            isSound = true;
            idiom::PlayLevelAudio(audioSource);
        }
        if (boolItem || std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y) || swipeDelta.x <= 0)
            return;
        idiom::HideAll({Obj, Item1});
        idiom::Show(Item2);
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_268);

}  // namespace game
