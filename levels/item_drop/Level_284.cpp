// Level_284: the phone's battery is empty. The charger plug brought near the phone (a generous
// reach) plugs in and the empty-battery sign goes; the headphones are a decoy.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_284 : public Level {
    FW_CLASS(Level_284)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, nc;      // the plug, the phone, plugged in, empty sign
    fw::Ref<fw::Node> Item2, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v2;                              // defaults of Item and Item2
    bool boolItem = false;

    // Reach of the phone, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("nc", nc);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_284::DragItem);
        r.handler("EndDrag", &Level_284::EndDrag);
        r.handler("DragItem2", &Level_284::DragItem2);
        r.handler("EndDragItem2", &Level_284::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"nc", &nc},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v2 = idiom::DefaultPosition(Item2);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {nc, Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void DragItem2() {
        if (boolItem) return;
        idiom::FollowUnder(Item2, ParentItem);
    }

    void EndDragItem2() {
        if (boolItem) return;
        idiom::MissHome(Item2, ParentItem1, v2);
    }
};

FW_REGISTER(Level_284);

}  // namespace game
