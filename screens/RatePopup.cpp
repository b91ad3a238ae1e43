/*
 * Opens and closes the rating panel together with UIController's dimmer. Opening grows the
 * container to full size with a slight overshoot; closing sets it back to zero at once, so the
 * next opening grows from nothing again. Pressing rate stores the answer through RateController
 * before the popup closes.
 */
#include "screens/RatePopup.h"

#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "screens/RateController.h"
#include "screens/UIController.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(RatePopup);

void RatePopup::Reflect(fw::Reflector& r) {
    r.field("container", container);
    r.handler("Show", &RatePopup::Show);
    r.handler("OnOpen", &RatePopup::OnOpen);
    r.handler("OnClose", &RatePopup::OnClose);
    r.handler("OnRateButtonClick", &RatePopup::OnRateButtonClick);
}

void RatePopup::Show() { OnOpen(); }

void RatePopup::OnOpen() {
    node()->SetActive(true);
    if (container)
        fw::Tw::Scale(container.get(), fw::Vec3{1, 1, 1}, 0.3f)->SetEase(fw::Ease::OutBack);
    if (UIController::instance) UIController::instance->FadeInPanel();
}

void RatePopup::OnClose() {
    if (UIController::instance) UIController::instance->FadeOutPanel();
    if (container) {
        // A tween still running would write the scale again after the reset.
        fw::Tw::KillTweensOf(container.get());
        container->localScale = {0, 0, 0};
    }
    node()->SetActive(false);
}

void RatePopup::OnRateButtonClick() {
    RateController::SetHasRate(true);
    if (Bridge::instance) Bridge::instance->OpenRate();
    OnClose();
}

}  // namespace game
