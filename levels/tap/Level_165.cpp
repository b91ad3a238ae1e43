// Level_165: shake the tree with three taps, each harder and with its own sound; the third
// swaps Item1 for Item2 and solves the level. Later taps only play the sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_165 : public Level {
    FW_CLASS(Level_165)
public:
    fw::Ref<fw::Node> Sum;            // the tapped and shaken tree
    fw::Ref<fw::Node> Item1, Item2;   // up in the tree, and down on the ground
    fw::ClipPtr audioClip;            // played on every tap
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sum", Sum);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("audioClip", audioClip);
        r.handler("TapTrees", &Level_165::TapTrees);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sum", &Sum},
                           {"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void TapTrees() {
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Sum, idiom::Escalate(k, {1, 1.2f}));
        } else if (k == 3) {
            idiom::Shake(Sum, 1.5f);
            idiom::Replace(Item1, Item2);
            HideHint();
            idiom::WinCheck();
        }
    }
};

FW_REGISTER(Level_165);

}  // namespace game
