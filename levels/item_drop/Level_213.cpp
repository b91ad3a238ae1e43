// Level_213: a toy robot with a flat battery. The new battery dropped on its hatch wakes it;
// the cookie and the juice box are decoys.
#include "idioms/Idioms.h"
#include "levels/item_drop/DecoyItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_213 : public DecoyItemDropLevel {
    FW_CLASS(Level_213)
public:
    fw::Ref<fw::Node> ParentItem2;   // the decoys' home parent

    void Reflect(fw::Reflector& r) override {
        DecoyItemDropLevel::Reflect(r);
        r.field("ParentItem2", ParentItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        DecoyItemDropLevel::Validate(report);
        idiom::Need(report, {{"ParentItem2", &ParentItem2}});
    }

protected:
    fw::Node* DecoyHome() const override { return ParentItem2.get(); }
};

FW_REGISTER(Level_213);

}  // namespace game
