// Level_266: the bathroom mirror is all fogged up. A swipe of any direction on the fog (the
// level's own swipe tracker, judged by `test_1` at each drag event) wipes it off and shows
// a clear, smiling reflection, once the finger has gone `minLength` canvas units (a nudge is
// no wipe). Tapping the fog only rattles the mirror on its hook; the things by the sink
// are decoys.
#include <cmath>

#include "idioms/Idioms.h"
#include "levels/touch/SwipeTrackerLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_266 : public SwipeTrackerLevel {
    FW_CLASS(Level_266)
public:
    static constexpr float kRattle = 1.f;   // degrees of the mirror's shake

    fw::Ref<fw::Node> Obj;             // the fog, wiped off by a swipe
    fw::Ref<fw::Node> Obj1;            // the mirror, rattles when tapped
    fw::Ref<fw::Node> Item1, Item2;    // the blurry reflection, the clear one
    fw::ClipPtr audioClip;             // the rattle

    void Reflect(fw::Reflector& r) override {
        SwipeTrackerLevel::Reflect(r);
        r.field("Obj", Obj);
        r.field("Obj1", Obj1);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("audioClip", audioClip);
        r.handler("test_1", &Level_266::test_1);
        r.handler("TapItem", &Level_266::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Obj", &Obj},
                           {"Obj1", &Obj1},
                           {"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void test_1() {
        if (boolItem) return;
        if (std::fabs(swipeDelta.x) == std::fabs(swipeDelta.y)) return;
        if (!LongEnough()) return;
        idiom::HideAll({Obj, Item1});
        idiom::Show(Item2);
        Solved();
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Shake(Obj1, kRattle);
    }
};

FW_REGISTER(Level_266);

}  // namespace game
