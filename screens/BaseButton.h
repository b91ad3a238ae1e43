// BaseButton: the press animation and click sound shared by the game's buttons. The button's
// press calls ButtonClick; the button's action is in completedAnimCallback and runs when the
// 0.1 s bounce has finished. Presses during the bounce are swallowed.
#pragma once
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace game {

class BaseButton : public fw::Component {
    FW_CLASS(BaseButton)
public:
    fw::BindingList completedAnimCallback;  // run when the press animation has finished
    float percentScale = 110;               // peak scale, percent of the button's scale
    bool isAnimRun = false;
    bool isSound = true;                    // play the button sound on a press

    void Reflect(fw::Reflector& r) override;
    void ButtonClick();
};

}  // namespace game
