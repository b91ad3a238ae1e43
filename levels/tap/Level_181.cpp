// Level_181: the first tap on the object swaps Item1 for Item2 and solves the level; later
// taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_181 : public Level {
    FW_CLASS(Level_181)
public:
    fw::Ref<fw::Node> Item1, Item2;   // before and after the tap
    bool done = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.handler("TapItem", &Level_181::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void TapItem() {
        if (done) return;
        done = true;
        idiom::Replace(Item1, Item2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_181);

}  // namespace game
