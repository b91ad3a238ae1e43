// Level_134: tug of war, and our side is losing. A swipe to the left along the rope (its own
// swipe tracker, judged by `test`) lets every further drag on the rope haul it in: the rope
// stretches our way a little per drag event, and at twice its length the other team falls
// over. Swiping left without hauling does not win; a move shorter than `minLength` decides
// nothing. The referee's megaphone is a decoy.
#include <cmath>

#include "core/Flags.h"
#include "idioms/Idioms.h"
#include "levels/touch/SwipeTrackerLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_134 : public SwipeTrackerLevel, public flags::Level_134 {
    FW_CLASS(Level_134)
public:
    static constexpr float kHaulStep = 0.05f;     // x scale per drag event
    static constexpr float kHaulTurn = 0.3f;      // degrees per drag event
    static constexpr float kHauledScale = 2.f;    // the rope's length at which the other side falls

    fw::Ref<fw::Node> Cord;            // the rope, stretched by hauling
    fw::Ref<fw::Node> Cord1, Cord2;    // the other team standing, fallen over
    fw::Vec3 scale, angles;            // Cord's stored local scale and angles
    // Class-wide swipe flags of this copy of the tracker, cleared when first enabled.

    void Reflect(fw::Reflector& r) override {
        SwipeTrackerLevel::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
        r.handler("test", &Level_134::test);
        r.handler("DargCord", &Level_134::DargCord);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Cord2", &Cord2}});
    }

    void Start() override {
        SwipeTrackerLevel::Start();
        flags::Level_134::ClearAtStart();
        scale = Cord->localScale;
        angles = Cord->localEuler;
    }

    void test() {
        SoundOnce();
        if (!LongEnough()) return;
        if (std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y)) return;
        if (swipeDelta.x < 0)
            swipeL = swipe = true;
        else
            swipeL = false;
    }

    void DargCord() {
        if (boolItem || !swipeL || scale.x > kHauledScale) return;
        scale.x += kHaulStep;
        angles.z -= kHaulTurn;
        Cord->localScale = scale;
        Cord->localEuler = angles;
        if (scale.x < kHauledScale) return;
        idiom::Replace(Cord1, Cord2);
        Solved();
    }
};

FW_REGISTER(Level_134);

}  // namespace game
