// Level_287: the canvas on the easel is still blank. The paintbrush, carried tipped, set on
// the canvas paints the picture and stays there; the spoon, the banana and the sock are
// decoys, and tapping the easel only makes it wobble.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// On the canvas the brush stays where it was set, still tipped.

class Level_287 : public Level {
    FW_CLASS(Level_287)
public:
    fw::Ref<fw::Node> Item, Pos, Obj, Obj1;      // the brush, the canvas, the picture, the cheer
    fw::Ref<fw::Node> Item1, Item2, Item3;       // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent of the decoys
    fw::Ref<fw::Node> Obj2;                      // the easel, shaken by a tap
    fw::ClipPtr audioClip;                       // the easel's creak
    fw::Vec2 v, v1, v2, v3;                      // defaults of Item, Item1, Item2, Item3
    bool boolItem = false;

    // Reach of the canvas, world units.
    static constexpr float kRadius = 1.f;
    // The brush is carried tipped, degrees; the easel's wobble, degrees.
    static constexpr float kCarryAngle = 75.f;
    static constexpr float kWobble = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Obj1", Obj1);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("Item3", Item3);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.field("Obj2", Obj2);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_287::DragItem);
        r.handler("EndDrag", &Level_287::EndDrag);
        r.handler("DragItem1", &Level_287::DragItem1);
        r.handler("EndDragItem1", &Level_287::EndDragItem1);
        r.handler("DragItem2", &Level_287::DragItem2);
        r.handler("EndDragItem2", &Level_287::EndDragItem2);
        r.handler("DragItem3", &Level_287::DragItem3);
        r.handler("EndDragItem3", &Level_287::EndDragItem3);
        r.handler("TapItem", &Level_287::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"Obj1", &Obj1},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"Item3", &Item3},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1},
                           {"Obj2", &Obj2}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Item1);
        v2 = idiom::DefaultPosition(Item2);
        v3 = idiom::DefaultPosition(Item3);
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
            idiom::ItemSuccess(this, boolItem, {}, {Obj, Obj1});
            return;
        }
        Item->localEuler = {0, 0, 0};
        idiom::Miss(Item, v);
    }

    void DragItem1() { DragDecoy(Item1); }

    void EndDragItem1() { EndDragDecoy(Item1, v1); }

    void DragItem2() { DragDecoy(Item2); }

    void EndDragItem2() { EndDragDecoy(Item2, v2); }

    void DragItem3() { DragDecoy(Item3); }

    void EndDragItem3() { EndDragDecoy(Item3, v3); }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Shake(Obj2, kWobble);
    }

private:
    void DragDecoy(fw::Node* n) {
        if (boolItem) return;
        idiom::FollowUnder(n, ParentItem);
    }

    void EndDragDecoy(fw::Node* n, fw::Vec2 def) {
        if (boolItem) return;
        idiom::MissHome(n, ParentItem1, def);
    }
};

FW_REGISTER(Level_287);

}  // namespace game
