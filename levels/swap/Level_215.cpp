// Level_215: the king wears a baseball cap and the batter wears the crown. Dropping either
// hat onto the other makes them trade places and solves the level; a drop elsewhere sends
// only the dragged hat home. The top hat on the stand is a decoy.
#include "idioms/Idioms.h"
#include "levels/swap/PairTradeLevel.h"
#include "platform/scene/Registry.h"

namespace game {

// The decoy takes its place back first, then goes home under its own parent.

class Level_215 : public PairTradeLevel {
    FW_CLASS(Level_215)
public:
    fw::Ref<fw::Node> Obj, ParentItem2;          // decoy and its home parent
    fw::Vec2 v3;

    void Reflect(fw::Reflector& r) override {
        PairTradeLevel::Reflect(r);
        r.field("Obj", Obj);
        r.field("ParentItem2", ParentItem2);
        r.handler("DragObj", &Level_215::DragObj);
        r.handler("EndDragObj", &Level_215::EndDragObj);
    }

    void Validate(fw::ValidationReport& report) const override {
        PairTradeLevel::Validate(report);
        idiom::Need(report, {{"Obj", &Obj},
                           {"ParentItem2", &ParentItem2}});
    }

    void Start() override {
        PairTradeLevel::Start();
        v3 = idiom::DefaultPosition(Obj);
    }

    void DragObj() {
        if (boolItem) return;
        idiom::FollowUnder(Obj, ParentObj_2);
    }

    void EndDragObj() {
        if (boolItem) return;
        idiom::SnapBack(Obj, v3);
        idiom::GoHome(Obj, ParentItem2);
        idiom::PlayFail();
    }
};

FW_REGISTER(Level_215);

}  // namespace game
