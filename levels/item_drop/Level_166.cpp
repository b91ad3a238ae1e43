// Level_166: the kitten's bowl is empty. The glass of milk tips over the bowl while it is held
// near, pours on release and goes back to the table.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// The glass goes home upright whatever happened; the milk stays in the bowl.

class Level_166 : public Level {
    FW_CLASS(Level_166)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the glass, the spot over the bowl, the milk
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    fw::Vec3 angles;                             // the glass's stored local angles
    bool boolItem = false;

    // The glass tips while it is held near the bowl, degrees.
    static constexpr float kTipAngle = 65.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_166::DragItem);
        r.handler("EndDragItem", &Level_166::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Obj", &Obj},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        angles = Item->localEuler;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::FollowUnder(Item, ParentItem);
        idiom::Tilt(Item, idiom::Dropped(Item, Pos, idiom::kDropRadius), angles, kTipAngle);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, ParentItem1);
        const bool poured = idiom::Dropped(Item, Pos, idiom::kDropRadius);
        idiom::SnapBack(Item, v);
        Item->localEuler = {0, 0, 0};
        if (poured)
            idiom::ItemSuccess(this, boolItem, {}, {Obj});
        else
            idiom::PlayFail();
    }
};

FW_REGISTER(Level_166);

}  // namespace game
