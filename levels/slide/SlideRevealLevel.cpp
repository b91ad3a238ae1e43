#include "levels/slide/SlideRevealLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SlideRevealLevel::Reflect(fw::Reflector& r) {
    SlideLevel::Reflect(r);
    r.field("hint2", hint2);
    r.field("btnHint2", btnHint2);
    r.field("btn", btn);
    r.field("tapHide", tapHide);
    r.field("tapShow", tapShow);
    r.handler("Tap", &SlideRevealLevel::Tap);
    r.handler("BtnHint2", &SlideRevealLevel::BtnHint2);
}

void SlideRevealLevel::Validate(fw::ValidationReport& report) const {
    SlideLevel::Validate(report);
    idiom::Need(report, {{"hint2", &hint2}, {"btnHint2", &btnHint2}, {"btn", &btn}});
}

void SlideRevealLevel::Solved() {
    idiom::LockRelay(objDrag);
    if (hintUsed) idiom::Show(hint2);
    else idiom::Show(btnHint2);
}

void SlideRevealLevel::Tap() {
    idiom::PlayTap();
    idiom::SetButton(btn, false);
    idiom::Hide(hint2);
    for (auto& n : tapHide) idiom::Hide(n);
    for (auto& n : tapShow) idiom::Show(n);
    idiom::WinCheck();
}

void SlideRevealLevel::BtnHint2() {
    fw::Ref<SlideRevealLevel> self = this;
    idiom::PressSecondHint(this, hint2, [self] {
        if (!self) return;
        self->HideHint();
        idiom::Hide(self->btnHint2);
    });
}

// The levels that are this rule under their own name (their templates set the fields).
// Slide the cabinet aside (it only moves left) to find the switch it hides, then press the
// switch to turn the light on. The broom is a decoy.
FW_LEVEL(Level_104, SlideRevealLevel);
// Grandma's treasure. The painting slides only to the right; slid aside it uncovers the
// safe, and tapping the safe opens it and wins.
FW_LEVEL(Level_141, SlideRevealLevel);

}  // namespace game
