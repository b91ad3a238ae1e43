// Level_216: the cat has settled on the laptop and the homework can't go on. Lifted well off
// the laptop, the cat goes to curl up in its basket.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_216 : public Level {
    FW_CLASS(Level_216)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the cat, the laptop, the cat in its basket
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.handler("DragItem", &Level_216::DragItem);
        r.handler("EndDrag", &Level_216::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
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
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_216);

}  // namespace game
