// Level_288: the first tap on the object swaps Item for Item1, takes Item2 away and solves
// the level; later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_288 : public Level {
    FW_CLASS(Level_288)
public:
    fw::Ref<fw::Node> Item, Item1;   // before and after the tap
    fw::Ref<fw::Node> Item2;         // taken away by the tap
    bool done = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.handler("TapItem", &Level_288::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Item1", &Item1},
                           {"Item2", &Item2}});
    }

    void TapItem() {
        if (done) return;
        idiom::Replace(Item, Item1);
        idiom::Hide(Item2);
        done = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_288);

}  // namespace game
