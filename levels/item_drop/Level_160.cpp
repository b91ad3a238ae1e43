// Level_160: a grey cloud sits in front of the sun and the sunflower droops. Pushed far
// enough off its place, the cloud stays where it is left and the sun comes out.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Far enough from its place the cloud stays where it was dropped.

class Level_160 : public Level {
    FW_CLASS(Level_160)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the cloud and the place it covers
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.handler("DragItem", &Level_160::DragItem);
        r.handler("EndDrag", &Level_160::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
            idiom::ItemSuccess(this, boolItem, {}, {});
        else
            idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_160);

}  // namespace game
