// Level_298: somewhere on the leaf is an ant too small to see. The magnifying glass, carried
// tipped, held over the right spot stays there and shows it; the sunglasses and the torch are
// decoys.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Over the ant the magnifier stays where it was held, still tipped.

class Level_298 : public Level {
    FW_CLASS(Level_298)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the magnifier, the ant's spot, the ant seen
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1, ParentItem2;  // drag parent, decoy homes
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    bool boolItem = false;

    // The magnifier is carried tipped, degrees.
    static constexpr float kCarryAngle = -75.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.field("ParentItem2", ParentItem2);
        r.handler("DragItem", &Level_298::DragItem);
        r.handler("EndDrag", &Level_298::EndDrag);
        r.handler("DragItem1", &Level_298::DragItem1);
        r.handler("EndDragItem1", &Level_298::EndDragItem1);
        r.handler("DragItem2", &Level_298::DragItem2);
        r.handler("EndDragItem2", &Level_298::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1},
                           {"ParentItem2", &ParentItem2}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Item1);
        v2 = idiom::DefaultPosition(Item2);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        Item->localEuler = {0, 0, kCarryAngle};
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius)) {
            idiom::ItemSuccess(this, boolItem, {}, {Obj});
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

    void DragItem2() {
        if (boolItem) return;
        idiom::FollowUnder(Item2, ParentItem);
    }

    void EndDragItem2() {
        if (boolItem) return;
        idiom::MissHome(Item2, ParentItem2, v2);
    }
};

FW_REGISTER(Level_298);

}  // namespace game
