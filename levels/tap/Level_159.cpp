// Level_159: shake the tree with three taps, each harder and with its own sound; the third
// brings Item2 out and solves the level. Taps after that do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_159 : public Level {
    FW_CLASS(Level_159)
public:
    fw::Ref<fw::Node> Sum;     // the tapped and shaken tree
    fw::Ref<fw::Node> Item2;   // what the third shake brings out
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sum", Sum);
        r.field("Item2", Item2);
        r.field("audioClip", audioClip);
        r.handler("TapTrees", &Level_159::TapTrees);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sum", &Sum},
                           {"Item2", &Item2}});
    }

    void TapTrees() {
        if (done) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Sum, idiom::Escalate(k, {1, 2}));
            return;
        }
        done = true;
        idiom::Shake(Sum, 4.5f);
        idiom::Show(Item2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_159);

}  // namespace game
