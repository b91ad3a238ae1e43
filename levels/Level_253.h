// Level_253: a slash detector of the template (the answer slider of the ringing phone)
// reports the solving step; the script then swaps the incoming call for the call in progress
// and runs the level's win. Tapping the phone or its red button only makes it buzz.
#pragma once
#include "core/Level.h"

namespace game {

class Level_253 : public Level {
    FW_CLASS(Level_253)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::ClipPtr audioClip;                  // the buzz of a tapped thing

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void TapVibrate(fw::Node* node);
};

}  // namespace game
