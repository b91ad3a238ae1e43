// Level_199: three balls, and the puppy dreams of one of them (the template binds that ball to
// its TapBall handler and the others to TapWrongBall). The first tap on a bound ball takes Ball
// away, shows the matching Ball1, Ball2 or Ball3 and solves the level. Later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_199 : public Level {
    FW_CLASS(Level_199)
public:
    fw::Ref<fw::Node> Ball;                  // hidden by the first tap
    fw::Ref<fw::Node> Ball1, Ball2, Ball3;   // shown for the ball tapped
    bool done = false;

    // Degrees of the wobble of a wrong ball.
    static constexpr float kWrongWobble = 8;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Ball", Ball);
        r.field("Ball1", Ball1);
        r.field("Ball2", Ball2);
        r.field("Ball3", Ball3);
        r.handler("TapBall1", &Level_199::TapBall1);
        r.handler("TapBall2", &Level_199::TapBall2);
        r.handler("TapBall3", &Level_199::TapBall3);
        r.handler("TapWrongBall", &Level_199::TapWrongBall);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Ball", &Ball},
                           {"Ball1", &Ball1},
                           {"Ball2", &Ball2},
                           {"Ball3", &Ball3}});
    }

    void TapBall1() { Chosen(Ball1); }

    void TapBall2() { Chosen(Ball2); }

    void TapBall3() { Chosen(Ball3); }

    // A ball the puppy is not dreaming of: the fail sound and a wobble.
    void TapWrongBall(fw::Node* ball) {
        if (done) return;
        idiom::PlayFail();
        idiom::Shake(ball, kWrongWobble);
    }

private:
    void Chosen(fw::Node* shown) {
        if (done) return;
        idiom::Replace(Ball, shown);
        done = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_199);

}  // namespace game
