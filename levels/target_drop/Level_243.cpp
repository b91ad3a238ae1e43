// Level_243: sunset time. The sun, carried down to the horizon, sets (the level is won); let
// go anywhere else it goes back up. Its reflection in the sea keeps the sun's own place
// under its mirrored parent, so it follows every move.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_243 : public Level {
    FW_CLASS(Level_243)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childObjDrag;   // carried: takes objDrag's local position
    float offset = 0.86f;             // reach of the horizon, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("childObjDrag", childObjDrag);
        r.field("offset", offset);
        r.handler("Drag", &Level_243::Drag);
        r.handler("EndDrag", &Level_243::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"childObjDrag", &childObjDrag}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void Drag() {
        idiom::FollowZ(objDrag);
        idiom::Carry(childObjDrag, objDrag);
    }

    void EndDrag() {
        if (idiom::Dropped(objDrag, target, offset)) {
            idiom::TargetSuccess(this, {objDrag});
            return;
        }
        idiom::Miss(objDrag, posDefault);
        idiom::Carry(childObjDrag, objDrag);
    }
};

FW_REGISTER(Level_243);

}  // namespace game
