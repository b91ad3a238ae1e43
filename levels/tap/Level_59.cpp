// Level_59: tap the object twice; each tap rocks it by ±3 degrees, the second solves the
// level and the button stops responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_59 : public Level {
    FW_CLASS(Level_59)
public:
    fw::Ref<fw::Node> ObjTap;   // the tapped and shaken object
    fw::Ref<fw::Node> btn;      // its button
    int k = 0;

    // The rock of every tap, degrees.
    static constexpr float kShake = 3;
    // The count before the tap that solves the level (the second tap).
    static constexpr int kLastTap = 1;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("ObjTap", ObjTap);
        r.field("btn", btn);
        r.handler("Tap", &Level_59::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"ObjTap", &ObjTap},
                           {"btn", &btn}});
    }

    void Tap() {
        HideHint();
        idiom::PlayTap();
        idiom::Shake(ObjTap, kShake);
        if (k++ == kLastTap) {
            idiom::SetTappable(btn, false);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_59);

}  // namespace game
