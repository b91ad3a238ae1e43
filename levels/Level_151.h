// Level_151: a target that comes to meet the object. While the dragged object is within
// reach of the target's first place, the target leans in to meet it; a drop within reach
// solves the level, a drop elsewhere sends both back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_151 : public Level {
    FW_CLASS(Level_151)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offset = 0.86f;        // reach, world units (template)
    float rotationZ = 0;         // world angle while dragged (template)
    bool isPosVZero = false;     // template; kept for the family's common fields
    fw::Vec2 posDefault, targetDefault;
    fw::Vec3 tempTarget;         // the target's world position at start

    // Seconds the target takes to lean in or back.
    static constexpr float kMeetSeconds = 0.2f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItemWithTarget();

private:
    float DistanceToTarget() const;
};

}  // namespace game
