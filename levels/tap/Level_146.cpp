// Level_146: pull the cord twice (two taps, each with the tap sound); the second swaps Cord
// for Cord1 and solves the level. Later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_146 : public Level {
    FW_CLASS(Level_146)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the cord before and after the second pull
    int k = 0;

    // Pulls that solve the level.
    static constexpr int kTaps = 2;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.handler("TapCord", &Level_146::TapCord);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1}});
    }

    void TapCord() {
        if (k >= kTaps) return;
        ++k;
        idiom::PlayTap();
        if (k == kTaps) {
            idiom::Replace(Cord, Cord1);
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_146);

}  // namespace game
