/*
 * Moves the node in fixed steps, either straight onto Coca or by one Chase step toward it, and
 * asks for frames only while a step would change something.
 */
#include "early_levels/Lv21_Target.h"

#include "idioms/Idioms.h"
#include "behaviours/Taps.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv21_Target);

void Lv21_Target::Reflect(fw::Reflector& r) {
    r.field("Coca", Coca);
    r.field("speed", speed);
}

void Lv21_Target::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Coca", &Coca}});
    if (speed < 0) report.Problem("speed must not be negative");
}

// At speed 3 and dt 0.02 a step is 0.06, so from 0.3 away it covers a fifth of the gap.
fw::Vec2 Lv21_Target::Chase(fw::Vec2 from, fw::Vec2 to, float speed, float dt) {
    const fw::Vec2 d = to - from;
    const float len = d.Length(), step = speed * dt;
    // Landing on the target prevents overshoot, and the zero test keeps the division below valid.
    if (len <= step || len <= 0) return to;
    return from + d * (step / len);
}


fw::FrameNeed Lv21_Target::WantsFrame() const {
    if (!Coca) return fw::FrameNeed::None();
    const fw::Vec3 at = node()->Position(), target = Coca->Position();
    // z is compared with what FixedUpdate would write, so a flipped flag alone can wake the node.
    return fw::FrameNeed::When((at.xy() - target.xy()).Length() > 1e-4f || at.z != (TapCoca::_boolTarget ? target.z : 0.f));
}

void Lv21_Target::FixedUpdate() {
    if (!Coca) return;
    const fw::Vec3 target = Coca->Position();
    if (TapCoca::_boolTarget) {
        node()->SetPosition(target);
        return;
    }
    const fw::Vec2 p = Chase(node()->Position().xy(), target.xy(), speed, fw::Time::fixedDeltaTime);
    node()->SetPosition({p.x, p.y, 0});
}

}  // namespace game
