// RatePopup: the small rate-the-game popup shown over the win popup with the dimmer.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class RatePopup : public fw::Component {
    FW_CLASS(RatePopup)
public:
    fw::Ref<fw::Node> container;  // the panel, at scale 0 while closed

    void Reflect(fw::Reflector& r) override;
    void Show();
    void OnOpen();
    void OnClose();
    void OnRateButtonClick();
};

}  // namespace game
