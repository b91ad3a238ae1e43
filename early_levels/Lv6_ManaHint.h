// Lv6_ManaHint: level 6's two-step hint. Once the hint is paid for it points at the cabinet
// (Hints1); when Lv6_Move has slid the cabinet away it raises _boolHint and the hint points
// at the plug (Hints2); Rotton_Cord raises _boolHintOff at the win, which hides both.
#pragma once
#include "core/Flags.h"
#include "early_levels/TwoStepHint.h"

namespace game {

class Lv6_ManaHint : public TwoStepHint, public flags::Lv6_ManaHint {
    FW_CLASS(Lv6_ManaHint)
public:
    void Start() override;

protected:
    bool Step2() const override { return _boolHint; }
    bool& HintOff() const override { return _boolHintOff; }
};

}  // namespace game
