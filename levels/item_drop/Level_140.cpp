// Level_140: a fish hangs in the treetops and the cat below smells it. The cat dropped up by
// the fish climbs there and eats it; tapping the trees only shakes them.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_140 : public Level {
    FW_CLASS(Level_140)
public:
    fw::Ref<fw::Node> Cat, Pos, Fish, Cat1;      // dragged cat, the fish's branch, fish, fed cat
    fw::Ref<fw::Node> Sum;                       // the trees, shaken by a tap
    fw::Vec2 v;
    int k = 0;                                   // taps on the trees
    bool boolItem = false;

    // Reach of the branch, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cat", Cat);
        r.field("Pos", Pos);
        r.field("Fish", Fish);
        r.field("Cat1", Cat1);
        r.field("Sum", Sum);
        r.handler("DragItem", &Level_140::DragItem);
        r.handler("EndDrag", &Level_140::EndDrag);
        r.handler("TapTrees", &Level_140::TapTrees);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cat", &Cat},
                           {"Pos", &Pos},
                           {"Fish", &Fish},
                           {"Cat1", &Cat1},
                           {"Sum", &Sum}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Cat);
        k = 0;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Cat);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Cat, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {Cat, Fish}, {Cat1});
        else
            idiom::Miss(Cat, v);
    }

    void TapTrees() {
        if (boolItem) return;
        idiom::PlayTap();
        ++k;
        idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.2f, 1.5f}));
    }
};

FW_REGISTER(Level_140);

}  // namespace game
