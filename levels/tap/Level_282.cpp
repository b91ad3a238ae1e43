// Level_282: shake the object with three taps, each harder and with its own sound; the third
// solves the level. Taps after that do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_282 : public Level {
    FW_CLASS(Level_282)
public:
    fw::Ref<fw::Node> Item;    // the tapped and shaken object
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("audioClip", audioClip);
        r.handler("TapItem", &Level_282::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}});
    }

    void TapItem() {
        if (done) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Item, idiom::Escalate(k, {1, 1.5f}));
            return;
        }
        idiom::Shake(Item, 2);
        done = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_282);

}  // namespace game
