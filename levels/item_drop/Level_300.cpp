// Level_300: the last level, a trip to the moon. The rocket, turned to fly while carried,
// brought anywhere near the moon lands there: the astronaut's flag goes up. The balloon is a
// decoy that never gets that high.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Near the moon the rocket lands where it was let go, still turned.

class Level_300 : public Level {
    FW_CLASS(Level_300)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the rocket, the moon
    fw::Ref<fw::Node> Obj, Obj1;                 // the waiting astronaut, the flag on the moon
    fw::Ref<fw::Node> Item1, ParentItem, ParentItem1;  // decoy balloon, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Item1
    bool boolItem = false;

    // Reach of the moon, world units.
    static constexpr float kRadius = 1.8f;
    // The rocket's local angles while carried, degrees.
    static constexpr float kFlyY = 180.f;
    static constexpr float kFlyZ = 92.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Obj1", Obj1);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_300::DragItem);
        r.handler("EndDrag", &Level_300::EndDrag);
        r.handler("DragItem1", &Level_300::DragItem1);
        r.handler("EndDragItem1", &Level_300::EndDragItem1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Obj1", &Obj1},
                           {"Item1", &Item1},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Item1);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        Item->localEuler = {0, kFlyY, kFlyZ};
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius)) {
            idiom::ItemSuccess(this, boolItem, {Obj}, {Obj1, Item1});
            return;
        }
        Item->localEuler = {0, 0, 0};
        idiom::Miss(Item, v);
    }

    void DragItem1() {
        if (boolItem) return;
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (boolItem) return;
        idiom::MissHome(Item1, ParentItem1, v1);
    }
};

FW_REGISTER(Level_300);

}  // namespace game
