/*
 * Each frame the slash is asked for a node under the pointer, and a hit changes the scene and
 * raises the ending flags in the same call. Nothing is delayed or handed to another level script,
 * unlike Lv30_Cut. WantsFrame and Update share Lv30_Swipe::swipe as their input.
 */
#include "early_levels/Lv32_Cut.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "early_levels/Lv30_Swipe.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv32_Cut);

void Lv32_Cut::Reflect(fw::Reflector& r) {
    r.field("Love", Love);
    r.field("Effect", Effect);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
    r.field("slashSpeed", slash.minSpeed);
}

void Lv32_Cut::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Love", &Love}, {"Effect", &Effect}, {"Cord1", &Cord1}, {"Cord2", &Cord2}});
}


fw::FrameNeed Lv32_Cut::WantsFrame() const { return fw::FrameNeed::When(slash.Cutting(Lv30_Swipe::swipe)); }

void Lv32_Cut::Update() {
    if (!idiom::Live(this)) return;
    fw::Node* link = slash.Cut(node(), nullptr, Lv30_Swipe::swipe);
    // A null link means no cut this frame, so the scene changes below run only together with a
    // destroyed link.
    if (!link) return;
    idiom::Hide(Love.get());
    idiom::Hide(Effect.get());
    idiom::SignalSolved();
    Other::_boolOther = true;
    idiom::Swap(Cord1.get(), Cord2.get());
    link->Destroy();
}

}  // namespace game
