// Level_84: tap the object three times, harder each time; the third tap solves the level
// and, a second later, what the shaking brought down appears.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_84 : public Level {
    FW_CLASS(Level_84)
public:
    fw::Ref<fw::Node> Item, Item1;   // tapped object, what appears after the third tap
    fw::Ref<fw::Node> rect1;         // the shaken rectangle (cached at the tap)
    int k = 0;

    // Seconds after the third tap until Item1 shows.
    static constexpr float kLadderDelay = 1;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Item1", Item1);
        r.handler("TapItem", &Level_84::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Item1", &Item1}});
    }

    void TapItem() {
        ++k;
        rect1 = Item.get();
        if (k > 3) return;
        idiom::Shake(rect1, idiom::Escalate(k, {2, 3, 5}));
        if (k == 3) {
            StartRoutine(DelayLadder());
            HideHint();
            idiom::WinCheck();
        }
    }

private:
    fw::Routine DelayLadder() {
        co_await fw::WaitSeconds(kLadderDelay);
        idiom::Show(Item1);
    }
};

FW_REGISTER(Level_84);

}  // namespace game
