// Level_61: press the button four times. Each press only clicks; the fourth turns Speed1
// into Speed2, solves the level and the button stops responding.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_61 : public Level {
    FW_CLASS(Level_61)
public:
    fw::Ref<fw::Node> btn;              // the pressed button
    fw::Ref<fw::Node> Speed1, Speed2;   // before and after the fourth press
    int k = 0;

    // The count before the press that solves the level (the fourth press).
    static constexpr int kLastTap = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("Speed1", Speed1);
        r.field("Speed2", Speed2);
        r.handler("TapButton", &Level_61::TapButton);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"Speed1", &Speed1},
                           {"Speed2", &Speed2}});
    }

    void TapButton() {
        HideHint();
        idiom::PlayTap();
        if (k++ == kLastTap) {
            idiom::SetTappable(btn, false);
            idiom::Replace(Speed1, Speed2);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_61);

}  // namespace game
