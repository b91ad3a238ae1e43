/*
 * Polls for a rewarded video while the popup is open. OnOpen shows the node and starts
 * RepeatChecks, which calls CheckAvailableVideoAds until that sets stopChecks_. A video found
 * closes the popup and invokes current; running out of checks swaps the views and leaves the popup
 * open.
 */
#include "services/LoadingAdsPopup.h"

#include "platform/scene/Registry.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(LoadingAdsPopup);

void LoadingAdsPopup::Reflect(fw::Reflector& r) {
    r.field("Loadding", Loadding);
    r.field("Novideo", Novideo);
    r.handler("OnOpen", static_cast<void (LoadingAdsPopup::*)()>(&LoadingAdsPopup::OnOpen));
    r.handler("OnClose", &LoadingAdsPopup::OnClose);
    r.handler("OnNovideoAvailible", &LoadingAdsPopup::OnNovideoAvailible);
}

void LoadingAdsPopup::Validate(fw::ValidationReport& report) const {
    if (!Loadding) report.Missing("Loadding");
    if (!Novideo) report.Missing("Novideo");
}

bool LoadingAdsPopup::VideoAvailable() const {
    if (isVideoAvailable) return isVideoAvailable();
    Bridge* bridge = Bridge::instance;
    return bridge ? bridge->isAvailableVideoAds() : true;
}

void LoadingAdsPopup::OnOpen() {
    if (VideoAvailable()) return;
    node()->SetActive(true);
    isOpen = true;
    countCheck = 0;
    // Ends the loop of an earlier opening, so two loops never advance the same countCheck.
    if (checking_) StopRoutine(checking_);
    stopChecks_ = false;
    checking_ = StartRoutine(RepeatChecks());
    if (Loadding) Loadding->SetActive(true);
    if (Novideo) Novideo->SetActive(false);
}

void LoadingAdsPopup::OnOpen(Callback whenAvailable) {
    // A fresh event drops an action left from an earlier wait.
    current = AdEvent{};
    current.AddListener(std::move(whenAvailable));
    OnOpen();
}

fw::Routine LoadingAdsPopup::RepeatChecks() {
    for (;;) {
        CheckAvailableVideoAds();
        if (stopChecks_) co_return;
        co_await fw::WaitSeconds(kCheckInterval);
    }
}

void LoadingAdsPopup::CheckAvailableVideoAds() {
    ++countCheck;
    // The first four calls ask for a video; the fifth, about four seconds after the first, gives
    // up without asking.
    if (countCheck > kChecks) {
        OnNovideoAvailible();
        stopChecks_ = true;
        return;
    }
    if (VideoAvailable()) {
        stopChecks_ = true;
        OnClose();
        current.Invoke();
    }
}

void LoadingAdsPopup::OnNovideoAvailible() {
    if (Loadding) Loadding->SetActive(false);
    if (Novideo) Novideo->SetActive(true);
}

void LoadingAdsPopup::OnClose() {
    if (!isOpen) return;
    StartRoutine(CloseAfterDelay());
}

fw::Routine LoadingAdsPopup::CloseAfterDelay() {
    co_await fw::WaitSeconds(kCloseDelay);
    node()->SetActive(false);
    isOpen = false;
}

}  // namespace game
