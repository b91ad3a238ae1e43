// ButtonCircle: the short-lived touch ring ("TrueFall/ButtonCircle"); removes itself 0.35 s
// after it appears.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class ButtonCircle : public fw::Component {
    FW_CLASS(ButtonCircle)
public:
    void Start() override;
    static constexpr float kLifetime = 0.35f;
};

}  // namespace game
