// Level_261: a ladybird sits in the rain. The maple leaf, tipped while carried, held over her
// stays there as a little umbrella. The feather and the blossom are decoys; tapping the cloud
// only shifts the rain.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Held over the ladybird the leaf stays where it was put, still tipped.

class Level_261 : public Level {
    FW_CLASS(Level_261)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the leaf, the spot over her, the dry ladybird
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1, ParentItem2;  // drag parent, homes
    fw::Ref<fw::Node> Obj1, Obj2;                // the two pictures of the rain
    fw::ClipPtr audioClip;                       // the cloud's rumble
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    int k = 0;                                   // taps on the cloud
    bool boolItem = false;

    // The leaf is carried tipped, degrees.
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
        r.field("Obj1", Obj1);
        r.field("Obj2", Obj2);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_261::DragItem);
        r.handler("EndDragItem", &Level_261::EndDragItem);
        r.handler("DragItem1", &Level_261::DragItem1);
        r.handler("EndDragItem1", &Level_261::EndDragItem1);
        r.handler("DragItem2", &Level_261::DragItem2);
        r.handler("EndDragItem2", &Level_261::EndDragItem2);
        r.handler("TapObj", &Level_261::TapObj);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1},
                           {"ParentItem2", &ParentItem2},
                           {"Obj1", &Obj1},
                           {"Obj2", &Obj2}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Item1);
        v2 = idiom::DefaultPosition(Item2);
        k = 0;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        Item->localEuler = {0, 0, kCarryAngle};
        idiom::FollowUnder(Item, ParentItem);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, ParentItem1);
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

    void TapObj() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k % 2 == 1)
            idiom::Replace(Obj1, Obj2);
        else
            idiom::Replace(Obj2, Obj1);
    }
};

FW_REGISTER(Level_261);

}  // namespace game
