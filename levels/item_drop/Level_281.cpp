// Level_281: the parrot sleeps under the cage cover. Pulled well off the cage, the cover stays
// where it is left and the parrot wakes up singing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Far enough off the cage the cover stays where it was dropped.

class Level_281 : public Level {
    FW_CLASS(Level_281)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the cover, the cage
    fw::Ref<fw::Node> Obj, Obj1;                 // the parrot asleep, awake
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Obj", Obj);
        r.field("Obj1", Obj1);
        r.handler("DragItem", &Level_281::DragItem);
        r.handler("EndDrag", &Level_281::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Obj", &Obj}, {"Obj1", &Obj1}});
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
            idiom::ItemSuccess(this, boolItem, {Obj}, {Obj1});
        else
            idiom::Miss(Item, v);
    }
};

FW_REGISTER(Level_281);

}  // namespace game
