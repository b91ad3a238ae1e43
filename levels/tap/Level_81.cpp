// Level_81: the first tap on the object takes it away and solves the level; later taps are
// only counted.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_81 : public Level {
    FW_CLASS(Level_81)
public:
    fw::Ref<fw::Node> Item;   // taken away by the first tap
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.handler("TapItem", &Level_81::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}});
    }

    void TapItem() {
        if (k++ > 0) return;
        idiom::Hide(Item);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_81);

}  // namespace game
