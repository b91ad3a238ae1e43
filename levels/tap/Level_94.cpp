// Level_94: shake the pine with three taps, a little harder each time. The third solves the
// level, and half a second later what hid in the branches comes down. The two gifts under
// the tree can be carried about but always go back home.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_94 : public Level {
    FW_CLASS(Level_94)
public:
    fw::Ref<fw::Node> Pine;                  // the tapped and shaken tree
    fw::Ref<fw::Node> Item, Item1;           // in the branches, and down on the ground
    fw::Ref<fw::Node> GiftRed, GiftBlue;     // decoys
    fw::Ref<fw::Node> ParentItem;            // the decoys' drag parent
    fw::Ref<fw::Node> ParentRed, Gift;       // their home parents
    fw::Vec2 v1, v2;                         // their default positions
    bool boolItem = false;
    int k = 0;

    // Seconds after the third tap until Item comes down.
    static constexpr float kLadderDelay = 0.5f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Pine", Pine);
        r.field("Item", Item);
        r.field("Item1", Item1);
        r.field("GiftRed", GiftRed);
        r.field("GiftBlue", GiftBlue);
        r.field("ParentItem", ParentItem);
        r.field("ParentRed", ParentRed);
        r.field("Gift", Gift);
        r.handler("TapItem", &Level_94::TapItem);
        r.handler("DragGiftRed", &Level_94::DragGiftRed);
        r.handler("EndDragGiftRed", &Level_94::EndDragGiftRed);
        r.handler("DragGiftBlue", &Level_94::DragGiftBlue);
        r.handler("EndDragGiftBlue", &Level_94::EndDragGiftBlue);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Pine", &Pine},
                           {"Item", &Item},
                           {"Item1", &Item1},
                           {"GiftRed", &GiftRed},
                           {"GiftBlue", &GiftBlue},
                           {"ParentItem", &ParentItem},
                           {"ParentRed", &ParentRed},
                           {"Gift", &Gift}});
    }

    void Start() override {
        v1 = idiom::DefaultPosition(GiftRed);
        v2 = idiom::DefaultPosition(GiftBlue);
        boolItem = false;
    }

    void TapItem() {
        idiom::PlayTap();
        ++k;
        if (k < 3) {
            idiom::Shake(Pine, idiom::Escalate(k, {1, 1.3f}));
        } else if (k == 3) {
            boolItem = true;
            idiom::Shake(Pine, 1.5f);
            StartRoutine(DelayLadder());
            HideHint();
            idiom::WinCheck();
        }
    }

    void DragGiftRed() {
        if (boolItem) return;
        idiom::FollowUnder(GiftRed, ParentItem);
    }

    void EndDragGiftRed() {
        if (boolItem) return;
        idiom::MissHome(GiftRed, ParentRed, v1);
    }

    void DragGiftBlue() {
        if (boolItem) return;
        idiom::FollowUnder(GiftBlue, ParentItem);
    }

    void EndDragGiftBlue() {
        if (boolItem) return;
        idiom::MissHome(GiftBlue, Gift, v2);
    }

private:
    fw::Routine DelayLadder() {
        co_await fw::WaitSeconds(kLadderDelay);
        idiom::Replace(Item, Item1);
    }
};

FW_REGISTER(Level_94);

}  // namespace game
