// Level_267: a dragon lands by the castle and the prince's hands are empty. The dagger, carried
// tipped, dropped in his hand stays there and the dragon takes fright; the spoon is a decoy.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// In the prince's hand the dagger stays, still tipped.

class Level_267 : public Level {
    FW_CLASS(Level_267)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the dagger, the prince's hand, the gleam
    fw::Ref<fw::Node> Item1, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Item1
    bool boolItem = false;

    // The dagger is carried tipped, degrees.
    static constexpr float kCarryAngle = 75.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_267::DragItem);
        r.handler("EndDrag", &Level_267::EndDrag);
        r.handler("DragItem1", &Level_267::DragItem1);
        r.handler("EndDragItem1", &Level_267::EndDragItem1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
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
};

FW_REGISTER(Level_267);

}  // namespace game
