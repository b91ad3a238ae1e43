/*
 * Builds one endless tween in Start and leaves all the movement to it.
 */
#include "early_levels/Lv21_Hint.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv21_Hint);

void Lv21_Hint::Reflect(fw::Reflector& r) {
    r.field("Pos", Pos);
    r.field("t", t);
    r.field("rect", rect);
}

void Lv21_Hint::Validate(fw::ValidationReport& report) const {
    if (t <= 0) report.Problem("t must be more than 0 seconds");
}

void Lv21_Hint::Start() {
    rect = idiom::RectOf(node());
    bounce_ = fw::Tw::LocalMove(node(), fw::Vec3{Pos.x, Pos.y, 0}, t);
    // -1 means no last loop; Yoyo plays every other pass backwards, so the node glides home
    // instead of jumping there.
    bounce_->SetLoops(-1, fw::LoopType::Yoyo);
}

}  // namespace game
