// Level_270: the campfire is left burning. The extinguisher, carried tipped, set down by the
// flames puts them out and stays there; the hand fan is a decoy.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// By the fire the extinguisher stays where it was set down, still tipped.

class Level_270 : public Level {
    FW_CLASS(Level_270)
public:
    fw::Ref<fw::Node> Item, Pos, Obj, Item1;     // extinguisher, the fire's spot, flames, smoke
    fw::Ref<fw::Node> Item2, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v2;                              // defaults of Item and Item2
    bool boolItem = false;

    // Reach of the fire, world units.
    static constexpr float kRadius = 1.f;
    // The extinguisher is carried tipped, degrees.
    static constexpr float kCarryAngle = 75.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_270::DragItem);
        r.handler("EndDrag", &Level_270::EndDrag);
        r.handler("DragItem2", &Level_270::DragItem2);
        r.handler("EndDragItem2", &Level_270::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Item1", &Item1},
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
        Item->localEuler = {0, 0, kCarryAngle};
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius)) {
            idiom::ItemSuccess(this, boolItem, {Obj}, {Item1});
            return;
        }
        Item->localEuler = {0, 0, 0};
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

FW_REGISTER(Level_270);

}  // namespace game
