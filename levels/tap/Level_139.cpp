// Level_139: three taps, each with the level's sound: the second shows Water, the third
// solves the level. Later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_139 : public Level {
    FW_CLASS(Level_139)
public:
    fw::Ref<fw::Node> Water;   // shown by the second tap
    fw::ClipPtr audioClip;     // played on each of the three taps
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Water", Water);
        r.field("audioClip", audioClip);
        r.handler("TapWater", &Level_139::TapWater);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Water", &Water}});
    }

    void TapWater() {
        if (k >= kTaps) return;
        ++k;
        idiom::PlayClip(audioClip);
        if (k == 2) idiom::Show(Water);
        if (k == kTaps) {
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_139);

}  // namespace game
