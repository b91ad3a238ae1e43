// Level_86: dinner for the panda. The bamboo dropped at its mouth swaps in the panda holding
// its meal; the tuft of grass is a decoy that always goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_86 : public Level {
    FW_CLASS(Level_86)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bamboo, the mouth, the bamboo being eaten
    fw::Ref<fw::Node> Grass, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Grass
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Grass", Grass);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.handler("DragItem", &Level_86::DragItem);
        r.handler("EndDrag", &Level_86::EndDrag);
        r.handler("DragGrass", &Level_86::DragGrass);
        r.handler("EndDragGrass", &Level_86::EndDragGrass);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"Grass", &Grass},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        v1 = idiom::DefaultPosition(Grass);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void DragGrass() {
        if (boolItem) return;
        idiom::FollowUnder(Grass, ParentItem);
    }

    void EndDragGrass() {
        if (boolItem) return;
        idiom::MissHome(Grass, ParentItem1, v1);
    }
};

FW_REGISTER(Level_86);

}  // namespace game
