// Level_168: bedtime, and the brush is still dry. A swipe up along the tube (its own swipe
// tracker, judged by `test`) lets every further drag on the tube squeeze it: the tube gets
// shorter a little per drag event, and at 0.65 of its height the paste is on the brush.
// Swiping up without squeezing does not win; a move shorter than `minLength` decides
// nothing. The cup and the cap are decoys.
#include <cmath>

#include "core/Flags.h"
#include "idioms/Idioms.h"
#include "levels/touch/SwipeTrackerLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_168 : public SwipeTrackerLevel, public flags::Level_168 {
    FW_CLASS(Level_168)
public:
    static constexpr float kSqueezeStep = 0.05f;     // y scale per drag event
    static constexpr float kSqueezedScale = 0.65f;   // the tube's height at which the paste is out

    fw::Ref<fw::Node> Cord;            // the tube, squeezed shorter
    fw::Ref<fw::Node> Cord1, Cord2;    // the dry brush, the brush with paste
    fw::Ref<fw::Node> Sum, Sum1;       // the grubby grin, the sparkling smile
    fw::Vec3 scale;                    // Cord's stored local scale
    // Class-wide swipe flags of this copy of the tracker, cleared when first enabled.

    void Reflect(fw::Reflector& r) override {
        SwipeTrackerLevel::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
        r.field("Sum", Sum);
        r.field("Sum1", Sum1);
        r.handler("test", &Level_168::test);
        r.handler("DargCord", &Level_168::DargCord);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Cord2", &Cord2},
                           {"Sum", &Sum},
                           {"Sum1", &Sum1}});
    }

    void Start() override {
        SwipeTrackerLevel::Start();
        flags::Level_168::ClearAtStart();
        scale = Cord->localScale;
    }

    void test() {
        SoundOnce();
        if (!LongEnough()) return;
        swipeU = std::fabs(swipeDelta.x) < std::fabs(swipeDelta.y) && swipeDelta.y > 0;
        if (swipeU) swipe = true;
    }

    void DargCord() {
        if (boolItem || !swipeU || scale.y <= kSqueezedScale) return;
        scale.y -= kSqueezeStep;
        Cord->localScale = scale;
        if (scale.y > kSqueezedScale) return;
        idiom::Replace(Cord1, Cord2);
        idiom::Replace(Sum, Sum1);
        Solved();
    }
};

FW_REGISTER(Level_168);

}  // namespace game
