// Level_54: tap the background three times. Each tap rocks it a little and fades in the
// next picture of listImage with the level's own sound; the third tap solves the level.
// Two objects can be dragged about, but they always snap back.
#include <vector>

#include "levels/tap/TapLevel.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace fw {
}

namespace game {

class Level_54 : public TapLevel {
    FW_CLASS(Level_54)
public:
    fw::Ref<fw::Node> bg;                       // the tapped background
    fw::Ref<fw::Node> btn;                      // its button
    std::vector<fw::Ref<fw::Image>> listImage;  // faded in one per tap, first to last
    int k = 0;

    // The background's rock on every tap, degrees.
    static constexpr float kShake = 0.3f;
    // Fade-in of a picture, seconds.
    static constexpr float kFadeSeconds = 0.5f;
    // The tap (0-based count before it) that solves the level.
    static constexpr int kLastTap = 2;

    void Reflect(fw::Reflector& r) override {
        TapLevel::Reflect(r);
        r.field("bg", bg);
        r.field("btn", btn);
        r.field("listImage", listImage);
        r.handler("Tap", &Level_54::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"bg", &bg},
                           {"btn", &btn}});
        if (listImage.size() < static_cast<size_t>(kLastTap + 1))
            report.Problem("listImage needs one picture for each of the three taps");
        for (size_t i = 0; i < listImage.size(); ++i)
            if (!listImage[i]) report.Problem("listImage[" + std::to_string(i) + "] is not set");
    }

    void Tap() {
        HideHint();
        idiom::Shake(bg, kShake);
        if (k >= 0 && static_cast<size_t>(k) < listImage.size()) {
            idiom::FadeImage(listImage[static_cast<size_t>(k)].get(), 1.f, kFadeSeconds);
        }
        idiom::PlayLevelAudio(idiom::LevelAudio(this));
        const int before = k++;
        if (before == kLastTap) {
            idiom::SetTappable(btn, false);
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_54);

}  // namespace game
