// Level_187: the picnic basket hangs high in the tree, out of reach. A slide across its rope
// (a node tagged "link") cuts it and lunch drops onto the blanket (the rope-cut rule).
// Tapping the basket only swings it, a little harder each time.
#include "idioms/Idioms.h"
#include "levels/swipe/RopeCutLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_187 : public RopeCutLevel {
    FW_CLASS(Level_187)
public:
    fw::Ref<fw::Node> Sum;   // the hanging basket, swings when tapped
    fw::ClipPtr basket;      // its creak
    int k = 0;               // taps on the basket

    void Reflect(fw::Reflector& r) override {
        RopeCutLevel::Reflect(r);
        r.field("Sum", Sum);
        r.field("basket", basket);
        r.handler("TapItem", &Level_187::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        RopeCutLevel::Validate(report);
        idiom::Need(report, {{"Sum", &Sum}});
    }

    void Start() override {
        RopeCutLevel::Start();
        k = 0;
    }

    void TapItem() {
        if (_boolItem) return;
        idiom::PlayClip(basket);
        ++k;
        idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.5f, 1.8f}));
    }
};

FW_REGISTER(Level_187);

}  // namespace game
