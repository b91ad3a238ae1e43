// Level_183: the soup tastes bland. The salt shaker tips over the pot while it is held near
// it, salts the soup on release and goes back to the shelf. The honey is a decoy.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// The shaker goes back upright onto the shelf whatever happened.

class Level_183 : public Level {
    FW_CLASS(Level_183)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the salt, the pot, the salt in the soup
    fw::Ref<fw::Node> Item1;                     // decoy: the honey
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v, v1;
    fw::Vec3 angles;                             // the shaker's stored local angles
    float dist = 0;
    bool boolItem = false;

    // Reach of the pot, world units.
    static constexpr float kRadius = 1.f;
    // The shaker tips while held near the pot, degrees.
    static constexpr float kTipAngle = 85.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_183::DragItem);
        r.handler("EndDragItem", &Level_183::EndDragItem);
        r.handler("DragItem1", &Level_183::DragItem1);
        r.handler("EndDragItem1", &Level_183::EndDragItem1);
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
        angles = Item->localEuler;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::FollowUnder(Item, ParentItem);
        dist = idiom::Distance(Item, Pos);
        idiom::Tilt(Item, idiom::Passes(idiom::Drop::Within, dist, kRadius), angles, kTipAngle);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, ParentItem1);
        dist = idiom::Distance(Item, Pos);
        idiom::SnapBack(Item, v);
        Item->localEuler = {0, 0, 0};
        if (idiom::Passes(idiom::Drop::Within, dist, kRadius))
            idiom::ItemSuccess(this, boolItem, {}, {Obj});
        else
            idiom::PlayFail();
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

FW_REGISTER(Level_183);

}  // namespace game
