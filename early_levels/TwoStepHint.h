// TwoStepHint: the hint of an early level that follows the player's progress. Nothing shows
// until the HUD's hint has been paid for (_boolHint of GamePlay); from then on, each physics
// step shows the first picture, or the second once the level's own step flag says the first
// step is done; the level's hint-off flag hides both and uses the HUD's hint up. Lv6_ManaHint
// and Lv17_Hint are this switch with flags of their own.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class TwoStepHint : public fw::Component {
public:
    fw::Ref<fw::Node> Hints1, Hints2;   // the pictures of step 1 and step 2

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void FixedUpdate() override;
    // It acts only when a flag it follows has changed since its last step.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(Seen() != seen_); }

    // One physics step of the switch with the given flags. hideSecond: step 1 also hides the
    // second picture.
    void Switch(bool step2, bool& hintOff, bool hideSecond);

protected:
    virtual bool Step2() const = 0;
    virtual bool& HintOff() const = 0;
    virtual bool HidesSecond() const { return false; }

private:
    int Seen() const;
    int seen_ = -1;  // the flags as of its last step
};

}  // namespace game
