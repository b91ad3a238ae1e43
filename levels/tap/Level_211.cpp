// Level_211: knock on the object three times. Every tap sounds and rocks it; the third
// plays the opening sound, swaps Item for Item1 and solves the level.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_211 : public Level {
    FW_CLASS(Level_211)
public:
    fw::Ref<fw::Node> Item, Item1;     // before and after the third knock
    fw::ClipPtr audioClip, audioClip1; // a knock, the opening
    bool done = false;
    int k = 0;

    // The rock of every knock, degrees; knocks that solve the level.
    static constexpr float kShake = 1;
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Item1", Item1);
        r.field("audioClip", audioClip);
        r.field("audioClip1", audioClip1);
        r.handler("TapItem", &Level_211::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Item1", &Item1}});
    }

    void TapItem() {
        idiom::PlayTap();
        if (done) return;
        idiom::Shake(Item, kShake);
        ++k;
        if (k != kTaps) {
            idiom::PlayClip(audioClip);
            return;
        }
        idiom::PlayClip(audioClip1);
        idiom::Replace(Item, Item1);
        done = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_211);

}  // namespace game
