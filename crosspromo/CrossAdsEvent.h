// CrossAdsEvent: a screen's side of the cross-promotion widget. It sits on the screen's
// container (the place the widget shows in) and is called when the screen opens and
// closes: the widget is fitted into the container through the service bridge and pops in
// half a second later, and leaves again when the screen closes. With followActive (the
// default) showing the container's node counts as the screen opening and hiding it as the
// screen closing, so screens that show and hide their container need no other call; the
// two calls then go through the bridge's main-thread queue, after the activation is over.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class CrossAdsEvent : public fw::Component {
    FW_CLASS(CrossAdsEvent)
public:
    fw::Ref<fw::RectTransform> container;  // the widget's place on this screen
    bool followActive = true;              // show / hide with this node

    // Seconds between placing the widget and its pop-in.
    static constexpr float kShowDelay = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnEnable() override;
    void OnDisable() override;

    // Places the widget in container (Bridge::ShowCrossAds(container, 0.5)).
    void ShowCrossAds();
    // Hides the widget, then logs "HideCrossAds".
    void HideCrossAds();
};

}  // namespace game
