// Level_268: the room is too dark to read in. The light switch is a slider: a swipe to the
// right that starts on it (the level's own swipe tracker, judged by `test` at each drag
// event) flicks it on and the lamp lights the room. Swiping it the other way does nothing
// but click.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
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

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void test();
};

}  // namespace game
