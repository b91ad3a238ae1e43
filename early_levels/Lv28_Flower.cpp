/*
 * Polls the static Swipes::swipeR on the physics step and answers it once, using k to recognise
 * the first time. WantsFrame and FixedUpdate test the same flag, so the two conditions must stay
 * in step. TapFlower works apart from this and touches neither k nor the flags.
 */
#include "early_levels/Lv28_Flower.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv28_Flower);

void Lv28_Flower::Reflect(fw::Reflector& r) {
    r.field("Flower1", Flower1);
    r.field("Flower2", Flower2);
    r.field("ParentFlower", ParentFlower);
    r.field("rect", rect);
    r.field("k", k);
    r.handler("TapFlower", &Lv28_Flower::TapFlower);
}

void Lv28_Flower::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flower1", &Flower1}, {"Flower2", &Flower2}});
    idiom::NeedFor(report, idiom::BoundHandlers(this), "TapFlower", {{"ParentFlower", &ParentFlower}});
}


fw::FrameNeed Lv28_Flower::WantsFrame() const { return fw::FrameNeed::When(Swipes::swipeR); }

void Lv28_Flower::FixedUpdate() {
    if (!Swipes::swipeR) return;
    // The post-increment tests the old count: k = 0 goes on and leaves 1, while k = 1 returns
    // here.
    if (k++ != 0) return;
    idiom::Swap(Flower1.get(), Flower2.get());
    idiom::SignalSolved();
    Other::_boolOther = true;
    // Consumes the swipe, so WantsFrame stops asking for frames.
    Swipes::swipeR = false;
}

void Lv28_Flower::TapFlower() {
    idiom::PlayTapSound();
    rect = idiom::RectOf(ParentFlower.get());
    idiom::RockZ(ParentFlower.get(), 0.3f, -0.3f, 0.15f, 3);
}

}  // namespace game
