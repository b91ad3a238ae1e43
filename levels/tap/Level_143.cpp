// Level_143: tap the snowman three times; each tap rocks it harder (±k degrees) with its
// own sound, and the third solves the level and stops its button.
#include "levels/tap/TapLevel.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_143 : public TapLevel {
    FW_CLASS(Level_143)
public:
    fw::Ref<fw::Node> btn;           // the snowman's button
    fw::Ref<fw::Node> rectSnowMan;   // what the taps rock
    fw::ClipPtr audioClip;           // played on every tap
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        TapLevel::Reflect(r);
        r.field("btn", btn);
        r.field("rectSnowMan", rectSnowMan);
        r.field("audioClip", audioClip);
        r.handler("Tap", &Level_143::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"rectSnowMan", &rectSnowMan}});
    }

    void Tap() {
        ++k;
        idiom::PlayTap();
        HideHint();
        idiom::Shake(rectSnowMan, static_cast<float>(k));
        idiom::PlayClip(audioClip);
        if (k == kTaps) {
            idiom::SetTappable(btn, false);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_143);

}  // namespace game
