// ShowAds: the only component that talks to the ad mediation. It loads the bottom banner,
// shows interstitials no more often than GlobalVariable::timerad allows, shows rewarded
// videos and hands their reward back on the main thread, reports every impression to
// analytics as "ad_impression", and starts the social SDK. Game code reaches it only
// through the service bridge.
//
// Every notification of the mediation may come from another thread: the handlers only put
// work on ExecuteOnMainThread, which the component drains in its frame update.
#pragma once
#include "platform/core/AppPause.h"
#include "platform/scene/Component.h"
#include "services/AdEvent.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceSingleton.h"

namespace fw {
class AdMediation;
struct AdError;
struct AdPlacement;
struct ImpressionData;
}  // namespace fw

namespace game {

class ShowAds : public fw::Component {
    FW_CLASS(ShowAds)
public:
    static inline fw::Ref<ShowAds> mInstance;
    // The single ad service; finds it in the scene when mInstance is unset.
    static inline InstanceProperty<ShowAds> Instance;

    // Interstitial reference time (game seconds since start): timerad is measured from it.
    // Negative switches the pacing off until the next reset.
    float timecallshowinter = 0;
    MainThreadQueue ExecuteOnMainThread;
    // Its frame update only drains the queue.
    fw::FrameNeed WantsFrame() const override { return ExecuteOnMainThread.WantsFrame(); }
    // Raised when the rewarded video now shown grants its reward; kept after it is raised.
    AdEventPtr onSuccessEvent;
    // A rewarded video is showing and has not rewarded yet: closing it now earns nothing,
    // and the player is told so.
    bool rewardPending = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Queues an interstitial attempt: shown when the interval has passed and one is ready;
    // when none is ready a load starts and the request is dropped.
    void ShowInterstitial();
    // Queues a rewarded video; onSuccess is raised on the main thread when it grants.
    void ShowAd(AdEventPtr onSuccess);
    // Makes the banner visible / invisible.
    void showBanner();
    void hideBanner();
    // Sets the interstitial reference time (seconds; negative: pacing off).
    void settimeshowad(float time);
    // The app was paused or resumed: passed on to the mediation. The single instance hears
    // the application pause signal from its first-enable step on.
    void OnApplicationPause(bool isPaused);

    // Mediation handlers, in the order they are subscribed.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent(const fw::AdPlacement& placement);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const fw::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const fw::AdError& error);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const fw::AdError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const fw::AdError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent();
    void ImpressionSuccessEvent(const fw::ImpressionData& impression);

    // Social SDK handlers: initialisation finished; the SDK hid or showed the game.
    void OnInitComplete();
    void OnHideGame(bool isGameShown);

    // The mediation this component subscribed to (null before Start or without one).
    fw::AdMediation* Mediation() const;

private:
    // The game clock, seconds since start.
    static float Now();
    void SubscribeAll(fw::AdMediation* sdk);
    void UnsubscribeAll();

    fw::AdMediation* sdk_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
    fw::AppPause::Subscription pauseSignal_;
};

}  // namespace game
