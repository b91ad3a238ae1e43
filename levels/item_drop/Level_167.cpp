// Level_167: a plastic bottle lies on the beach by a turtle. Dropped in the bin it is gone.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_167 : public Level {
    FW_CLASS(Level_167)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the bottle, the bin
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.handler("DragItem", &Level_167::DragItem);
        r.handler("EndDrag", &Level_167::EndDrag);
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
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {});
        else
            idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_167);

}  // namespace game
