// Level_218: a boulder has rolled in front of the mouse hole. Pushed far enough away, it stays
// where it is left and the mouse can come out.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Far enough from the hole the boulder stays where it was dropped.

class Level_218 : public Level {
    FW_CLASS(Level_218)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the boulder, the mouse hole
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // drag parent, home parent
    fw::Vec2 v;
    bool boolItem = false;

    // The boulder must end at least this far from the hole, world units.
    static constexpr float kRadius = 0.9f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_218::DragItem);
        r.handler("EndDragItem", &Level_218::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::FollowUnder(Item, ParentItem);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, ParentItem1);
        if (idiom::Dropped(Item, Pos, kRadius, idiom::Drop::Away))
            idiom::ItemSuccess(this, boolItem, {}, {});
        else
            idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_218);

}  // namespace game
