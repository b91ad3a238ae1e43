// Level_195: one apple left on the tree and a pie to bake. Picked and dropped in the basket,
// the apple is in; tapping the tree only shakes it, the apple holds on.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_195 : public Level {
    FW_CLASS(Level_195)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the apple, the basket, the apple in it
    fw::Ref<fw::Node> ParentItem, Sum;           // drag parent; the tree, the apple's home
    fw::ClipPtr basket;                          // the rustle of the shaken tree
    fw::Vec2 v;
    int k = 0;                                   // taps on the tree
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("Sum", Sum);
        r.field("basket", basket);
        r.handler("DragItem", &Level_195::DragItem);
        r.handler("EndDragItem", &Level_195::EndDragItem);
        r.handler("TapItem", &Level_195::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"ParentItem", &ParentItem},
                           {"Sum", &Sum}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        k = 0;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::FollowUnder(Item, ParentItem);
    }

    void EndDragItem() {
        if (boolItem) return;
        idiom::GoHome(Item, Sum);
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(basket);
        ++k;
        idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.5f, 1.8f}));
    }
};

FW_REGISTER(Level_195);

}  // namespace game
