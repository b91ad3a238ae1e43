// Level_145: Halloween night and the pumpkin is dark. The candle (half hidden behind the
// crate; drawn over everything while it is carried) lights the pumpkin when set inside it;
// anywhere else it goes back behind the crate.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_145 : public Level {
    FW_CLASS(Level_145)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> before, after;   // the dark and the lit pumpkin
    float offset = 0.86f;              // reach of the pumpkin, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("before", before);
        r.field("after", after);
        r.field("offset", offset);
        r.handler("DragItem", &Level_145::DragItem);
        r.handler("EndDragItemWithTarget", &Level_145::EndDragItemWithTarget);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"before", &before},
                           {"after", &after}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(before, after);
        idiom::WinCheck();
    }

    void DragItem() {
        HideHint();
        idiom::SetOverrideSorting(objDrag, true);
        idiom::FollowZ(objDrag);
    }

    void EndDragItemWithTarget() {
        if (idiom::Dropped(objDrag, target, offset)) {
            idiom::Report(this);
            idiom::LockRelay(objDrag);
            return;
        }
        idiom::Miss(objDrag, posDefault);
        idiom::SetOverrideSorting(objDrag, false);
    }
};

FW_REGISTER(Level_145);

}  // namespace game
