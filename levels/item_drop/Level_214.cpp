// Level_214: a kid shivers in the snow. The cap goes on the head and the scarf round
// the neck, in either order; once both are on, the kid is warm. The hint's two pictures show
// the step that is still to do.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_214 : public Level {
    FW_CLASS(Level_214)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the scarf, the neck, the scarf worn
    fw::Ref<fw::Node> Obj, Pos1, Obj1;           // the hat, the head, the hat worn
    fw::Ref<fw::Node> Hint1, Hint2;              // the hint's pictures: scarf step, hat step
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v, v1;                              // defaults of Item and Obj
    bool boolItem = false;                       // never set: both handlers stay live
    bool boolItem1 = false;                      // the scarf is on
    bool boolItem2 = false;                      // the hat is on

    // Reach of the neck and of the head, world units.
    static constexpr float kRadius = 0.68f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Obj", Obj);
        r.field("Pos1", Pos1);
        r.field("Obj1", Obj1);
        r.field("Hint1", Hint1);
        r.field("Hint2", Hint2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_214::DragItem);
        r.handler("EndDragItem", &Level_214::EndDragItem);
        r.handler("DragObj", &Level_214::DragObj);
        r.handler("EndDragObj", &Level_214::EndDragObj);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"Obj", &Obj},
                           {"Pos1", &Pos1},
                           {"Obj1", &Obj1},
                           {"Hint1", &Hint1},
                           {"Hint2", &Hint2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Obj);
        boolItem = false;
        boolItem1 = false;
        boolItem2 = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::FollowUnder(Item, ParentItem);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, ParentItem1);
        if (!idiom::Dropped(Item, Pos, kRadius)) {
            idiom::Miss(Item, v);
            return;
        }
        boolItem1 = true;
        idiom::Replace(Item, Item1);
        idiom::Hide(Hint1);
        idiom::Show(Hint2);
        WinIfDressed();
    }

    void DragObj() {
        if (boolItem) return;
        idiom::FollowUnder(Obj, ParentItem);
    }

    void EndDragObj() {
        if (boolItem) return;
        idiom::GoHome(Obj, ParentItem1);
        if (!idiom::Dropped(Obj, Pos1, kRadius)) {
            idiom::Miss(Obj, v1);
            return;
        }
        boolItem2 = true;
        idiom::Replace(Obj, Obj1);
        idiom::Show(Hint1);
        idiom::Hide(Hint2);
        WinIfDressed();
    }

private:
    void WinIfDressed() {
        if (!boolItem1 || !boolItem2) return;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_214);

}  // namespace game
