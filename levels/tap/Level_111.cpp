// Level_111: shake the basket with three taps, each one harder and with its own sound; the
// third solves the level and the basket's button stops responding. The step report does
// nothing.
#include "levels/tap/TapLevel.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_111 : public TapLevel {
    FW_CLASS(Level_111)
public:
    fw::Ref<fw::Node> Recycle;   // the tapped and shaken basket
    fw::Ref<fw::Node> btn;       // its button
    fw::ClipPtr basket;          // played on every tap
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        TapLevel::Reflect(r);
        r.field("Recycle", Recycle);
        r.field("btn", btn);
        r.field("basket", basket);
        r.handler("Tap_Recycle", &Level_111::Tap_Recycle);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Recycle", &Recycle},
                           {"btn", &btn}});
    }

    void OnUpdate() override {}

    void Tap_Recycle() {
        idiom::PlayClip(basket);
        ++k;
        if (k < 3) {
            idiom::Shake(Recycle, idiom::Escalate(k, {2, 3}));
        } else if (k == 3) {
            idiom::Shake(Recycle, 5);
            idiom::SetTappable(btn, false);
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_111);

}  // namespace game
