// Level_62: press the button three times; every press clicks, the third solves the level
// and the button stops responding. The step report is the base one.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_62 : public Level {
    FW_CLASS(Level_62)
public:
    fw::Ref<fw::Node> btn;   // the pressed button
    int k = 0;

    // Presses that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.handler("TapButton", &Level_62::TapButton);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn}});
    }

    void TapButton() {
        HideHint();
        ++k;
        idiom::PlayTap();
        if (k == kTaps) {
            idiom::SetTappable(btn, false);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_62);

}  // namespace game
