// Level_290: the page of the picture book is stuck on the last sad picture. A swipe to the
// left turns the page. The script checks the swipe flag on its physics step.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_290 : public Level {
    FW_CLASS(Level_290)
public:
    fw::Ref<fw::Node> Item, Item1;   // the page before turning, the next page
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Item1", Item1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Item1", &Item1}});
    }

    void Start() override { boolItem = false; }

    void FixedUpdate() override {
        if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeL)) return;
        idiom::Replace(Item, Item1);
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_290);

}  // namespace game
