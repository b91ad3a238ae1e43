// Level_63: the penalty. A kick straight up the pitch ends in the keeper's gloves; a swipe
// to either side curls the ball into that corner of the net. Both flags stay raised once
// seen; the done flag keeps the reaction to one (both sides are tested in the same frame).
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_63 : public Level {
    FW_CLASS(Level_63)
public:
    fw::Ref<fw::Node> Goal;    // the ball on the penalty spot
    fw::Ref<fw::Node> Goal1;   // in the right-hand corner
    fw::Ref<fw::Node> Goal2;   // in the left-hand corner
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Goal", Goal);
        r.field("Goal1", Goal1);
        r.field("Goal2", Goal2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Goal", &Goal},
                           {"Goal1", &Goal1},
                           {"Goal2", &Goal2}});
    }

    void Start() override { boolItem = false; }

    // It acts on a swipe right or left until the kick, and waits otherwise.
    fw::FrameNeed WantsFrame() const override {
        return fw::FrameNeed::When(!boolItem && idiom::Live(this) && (Swipes::swipeR || Swipes::swipeL));
    }
    void Update() override {
        if (boolItem || !idiom::Live(this)) return;
        if (idiom::Consume(Swipes::swipeR, false)) {
            boolItem = true;
            idiom::Replace(Goal, Goal1);
            HideHint();
            idiom::WinCheck();
        }
        if (idiom::Consume(Swipes::swipeL, false)) {
            boolItem = true;
            idiom::Replace(Goal, Goal2);
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_63);

}  // namespace game
