// Level_151: a target that comes to meet the object. While the dragged object is within
// reach of the target's first place, the target leans in to meet it; a drop within reach
// solves the level, a drop elsewhere sends both back.
#include "idioms/Idioms.h"
#include "levels/target_drop/TurnedDragLevel.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

class Level_151 : public TurnedDragLevel {
    FW_CLASS(Level_151)
public:
    fw::Vec2 targetDefault;
    fw::Vec3 tempTarget;         // the target's world position at start

    // Seconds the target takes to lean in or back.
    static constexpr float kMeetSeconds = 0.2f;

    void Reflect(fw::Reflector& r) override {
        TurnedDragLevel::Reflect(r);
        r.handler("DragItem", &Level_151::DragItem);
        r.handler("EndDragItemWithTarget", &Level_151::EndDragItemWithTarget);
    }

    void Validate(fw::ValidationReport& report) const override {
        TurnedDragLevel::Validate(report);
    }

    void Start() override {
        TurnedDragLevel::Start();
        targetDefault = idiom::DefaultPosition(target);
        if (target) tempTarget = target->Position();
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void DragItem() {
        idiom::FollowHidingHint(this, objDrag, rotationZ);
        if (DistanceToTarget() <= offset && target)
            fw::Tw::LocalMove(target, {posDefault.x, posDefault.y, 0}, kMeetSeconds);
    }

    void EndDragItemWithTarget() {
        if (DistanceToTarget() <= offset) {
            idiom::TargetSuccess(this, {objDrag});
            return;
        }
        if (target) fw::Tw::LocalMove(target, {targetDefault.x, targetDefault.y, 0}, kMeetSeconds);
        idiom::Miss(objDrag, posDefault);
    }

private:
    float DistanceToTarget() const {
        return objDrag ? fw::Distance2D(objDrag->Position(), tempTarget) : 1e9f;
    }
};

FW_REGISTER(Level_151);

}  // namespace game
