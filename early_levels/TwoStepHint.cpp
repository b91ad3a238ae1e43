/*
 * Drives two hint pictures from three flags. FixedUpdate applies the flags through Switch and then
 * records them as a bit mask, which WantsFrame compares with the current one to skip steps where
 * nothing changed.
 */
#include "early_levels/TwoStepHint.h"

#include "idioms/Idioms.h"
#include "core/Flags.h"

namespace game {

void TwoStepHint::Reflect(fw::Reflector& r) {
    r.field("Hints1", Hints1);
    r.field("Hints2", Hints2);
}

void TwoStepHint::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Hints1", &Hints1}, {"Hints2", &Hints2}});
}

void TwoStepHint::FixedUpdate() {
    Switch(Step2(), HintOff(), HidesSecond());
    // Taken after Switch, which may clear two of the flags: a mask of 7 can become 2 within the
    // step, and storing 7 would ask for another step.
    seen_ = Seen();
}

int TwoStepHint::Seen() const {
    // A paid hint at step 2 with hint-off clear gives 1 | 2 = 3. The initial seen_ of -1 equals no
    // mask, so a first step is wanted.
    return (flags::GamePlay::_boolHint ? 1 : 0) | (Step2() ? 2 : 0) | (HintOff() ? 4 : 0);
}

void TwoStepHint::Switch(bool step2, bool& hintOff, bool hideSecond) {
    if (!flags::GamePlay::_boolHint) return;
    if (step2) {
        idiom::Hide(Hints1.get());
        idiom::Show(Hints2.get());
    } else {
        idiom::Show(Hints1.get());
        if (hideSecond) idiom::Hide(Hints2.get());
    }
    // Comes last so that hiding wins over the picture shown just above.
    if (hintOff) {
        idiom::Hide(Hints1.get());
        idiom::Hide(Hints2.get());
        flags::GamePlay::_boolHint = false;
        hintOff = false;
    }
}

}  // namespace game
