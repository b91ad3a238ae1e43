// Level_268: the room is too dark to read in. The light switch is a slider: a swipe to the
// right that starts on it (the level's own swipe tracker, judged by `test` at each drag
// event) flicks it on and the lamp lights the room, once the finger has gone `minLength`
// canvas units (a nudge flicks nothing). Swiping it the other way does nothing but click;
// the book, the lamp and the clock are decoys.
#include <cmath>

#include "idioms/Idioms.h"
#include "levels/touch/SwipeTrackerLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_268 : public SwipeTrackerLevel {
    FW_CLASS(Level_268)
public:
    fw::Ref<fw::Node> Obj;             // the switch knob, off
    fw::Ref<fw::Node> Item1, Item2;    // the dark room, the lit one

    void Reflect(fw::Reflector& r) override {
        SwipeTrackerLevel::Reflect(r);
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

    void test() {
        SoundOnce();
        if (boolItem || std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y) || swipeDelta.x <= 0)
            return;
        if (!LongEnough()) return;
        idiom::HideAll({Obj, Item1});
        idiom::Show(Item2);
        Solved();
    }
};

FW_REGISTER(Level_268);

}  // namespace game
