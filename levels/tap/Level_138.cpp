// Level_138: three taps on the screw, each with the tap sound; the third takes Image away,
// shows Sum and solves the level. Later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_138 : public Level {
    FW_CLASS(Level_138)
public:
    fw::Ref<fw::Node> Image, Sum;   // before and after the third tap
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Image", Image);
        r.field("Sum", Sum);
        r.handler("TapScrew", &Level_138::TapScrew);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Image", &Image},
                           {"Sum", &Sum}});
    }

    void TapScrew() {
        if (k >= kTaps) return;
        ++k;
        idiom::PlayTap();
        if (k == kTaps) {
            idiom::Replace(Image, Sum);
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_138);

}  // namespace game
