// Lv17_Hint: level 17's two-step hint. Once the hint is paid for it shows how to look around
// (Hints1); while the player looks at the side with the cold tap (_boolHint, raised and
// cleared by the Lv17_Swipe pages) it points at that tap (Hints2); TapButton raises
// _boolHintOff at the win, which hides both.
#pragma once
#include "core/Flags.h"
#include "early_levels/TwoStepHint.h"

namespace game {

class Lv17_Hint : public TwoStepHint, public flags::Lv17_Hint {
    FW_CLASS(Lv17_Hint)
public:
    void Start() override;

protected:
    bool Step2() const override { return _boolHint; }
    bool& HintOff() const override { return _boolHintOff; }
    bool HidesSecond() const override { return true; }
};

}  // namespace game
