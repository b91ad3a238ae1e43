// CrossAdsService: what the service bridge needs of the cross-promotion widget. The
// cross-promotion component implements it and registers itself when created; until one is
// registered the bridge only logs its calls.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class CrossAdsService {
public:
    virtual ~CrossAdsService() = default;
    // Shows the widget inside container after delayShow seconds.
    virtual void ShowCrossAds(fw::RectTransform* container, float delayShow) = 0;
    // Hides the widget.
    virtual void HideAds() = 0;

    // Registers the widget; owner is the component that implements it (the registration
    // ends by itself when owner is destroyed).
    static void Register(fw::Component* owner, CrossAdsService* service);
    // Ends the registration of service (nothing when another one is registered).
    static void Unregister(CrossAdsService* service);
    // The registered widget, or null.
    static CrossAdsService* Current();
};

}  // namespace game
