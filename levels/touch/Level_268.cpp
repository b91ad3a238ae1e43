// Level_268: the room is too dark to read in. The light switch is a slider: a swipe to the
// right that starts on it (the level's own swipe tracker, judged by `test` at each drag
// event) flicks it on and the lamp lights the room, once the finger has gone `minLength`
// canvas units (a nudge flicks nothing). Swiping it the other way does nothing but click;
// the book, the lamp and the clock are decoys.
#include <cmath>

#include "idioms/Idioms.h"
#include "levels/touch/TouchLevel.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_268 : public TouchLevel {
    FW_CLASS(Level_268)
public:
    fw::Ref<fw::Node> Obj;             // the switch knob, off
    fw::Ref<fw::Node> Item1, Item2;    // the dark room, the lit one
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;              // the click has played in this level
    fw::Ref<fw::AudioSource> audioSource;
    bool boolItem = false;
    float minLength = 0;               // the shortest flick, canvas units (0: any move)

    void Reflect(fw::Reflector& r) override {
        TouchLevel::Reflect(r);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("minLength", minLength);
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
        if (minLength > 0 && idiom::SwipeLength(node(), swipeDelta) < minLength) return;
        idiom::HideAll({Obj, Item1});
        idiom::Show(Item2);
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_268);

}  // namespace game
