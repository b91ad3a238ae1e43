// Level_192: shake the object with three taps, each harder and with its own sound; the third
// brings Item out and solves the level. Taps after that do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_192 : public Level {
    FW_CLASS(Level_192)
public:
    fw::Ref<fw::Node> Sum;     // the tapped and shaken object
    fw::Ref<fw::Node> Item;    // what the third shake brings out
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sum", Sum);
        r.field("Item", Item);
        r.field("audioClip", audioClip);
        r.handler("TapItem", &Level_192::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sum", &Sum},
                           {"Item", &Item}});
    }

    void TapItem() {
        if (done) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Sum, idiom::Escalate(k, {1, 1.5f}));
            return;
        }
        idiom::Shake(Sum, 1.8f);
        idiom::Show(Item);
        done = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_192);

}  // namespace game
