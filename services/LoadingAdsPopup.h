// LoadingAdsPopup: the wait shown when the player asks for a rewarded video and none is
// ready. It shows a loading view, asks the service bridge once a second whether a video has
// become available, and either closes (0.25 s later) and runs the waiting action, or after
// four unsuccessful checks switches to a no-video view. The bridge answers "available"
// today, so OnOpen returns at once; the rest runs as soon as the answer can be false.
// Whoever opens the popup supplies the action to run after the wait.
#pragma once
#include <functional>

#include "core/Callback.h"
#include "platform/scene/Component.h"
#include "services/AdEvent.h"

namespace game {

class LoadingAdsPopup : public fw::Component {
    FW_CLASS(LoadingAdsPopup)
public:
    fw::Ref<fw::Node> Loadding;  // the loading view
    fw::Ref<fw::Node> Novideo;   // the no-video view

    // Checks after which the popup gives up (the next one shows the no-video view).
    static constexpr int kChecks = 4;
    static constexpr float kCheckInterval = 1.0f;   // seconds
    static constexpr float kCloseDelay = 0.25f;     // seconds

    // How availability is asked (default: the service bridge; tests put their own).
    std::function<bool()> isVideoAvailable;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    // Opens the popup unless a video is available.
    void OnOpen();
    // The same, with the action to run once a video became available during the wait.
    void OnOpen(Callback whenAvailable);
    // Hides Loadding, shows Novideo.
    void OnNovideoAvailible();
    // When open, hides the popup after 0.25 s.
    void OnClose();

    bool IsOpen() const { return isOpen; }
    int CheckCount() const { return countCheck; }

private:
    // One availability check (the repeating invocation "CheckAvailableVideoAds").
    void CheckAvailableVideoAds();
    fw::Routine RepeatChecks();
    fw::Routine CloseAfterDelay();
    bool VideoAvailable() const;

    AdEvent current;  // the action waiting for a video
    int countCheck = 0;
    bool isOpen = false;
    fw::RoutineId checking_ = 0;
    bool stopChecks_ = false;
};

}  // namespace game
