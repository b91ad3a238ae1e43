/*
 * Awake claims the single instance and starts the pacing clock; Start finds or installs the
 * mediation and attaches the handlers. Requests for full-screen adverts and the mediation's
 * notifications become actions on one queue, which Update drains, so they take effect in arrival
 * order. Those actions share the pacing time, the stored reward event and the flag for an
 * unrewarded video. Banner and pause calls go to the mediation directly. OnDestroy detaches
 * everything and gives up the instance.
 */
#include "services/ShowAds.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/Social.h"
#include "core/Toast.h"
#include "services/GlobalVariable.h"

namespace game {

namespace {
const fw::CodeText kNoReward{"toast.no_reward", "ui/Toast:Pill/Text"};
}  // namespace

FW_REGISTER(ShowAds);

namespace {

// Subscribes method of the component behind self to ev; returns the matching unsubscribe.
template <class... A, class M>
std::function<void()> Subscribe(fw::AdMediation* sdk, fw::SdkEvent<A...>& ev, fw::Ref<ShowAds> self,
                                M method) {
    // The handler reaches the component through the Ref, so a notification arriving after its
    // destruction is ignored.
    int id = ev.Add([self, method](A... args) {
        if (ShowAds* s = self.get(); s && !s->IsDestroyed()) (s->*method)(args...);
    });
    // The closure keeps a reference to an event that belongs to sdk. Comparing with the current
    // mediation first avoids touching that event once sdk has been replaced or torn down.
    return [sdk, &ev, id] {
        if (fw::AdMediation::Current() == sdk) ev.Remove(id);
    };
}

}  // namespace

float ShowAds::Now() { return static_cast<float>(fw::Time::time); }

void ShowAds::Awake() {
    if (ShowAds* first = mInstance.get(); first && first != this && !first->IsDestroyed()) {
        node()->Destroy();
        return;
    }
    mInstance = this;
    // Counting from here makes the first interstitial wait too: with timerad 30 and Awake at
    // second 2, requests handled before second 32 are dropped unless the reference time is
    // changed.
    timecallshowinter = Now();
    GlobalVariable::ReadSettings();
    fw::Ref<ShowAds> self = this;
    if (fw::Social::IsInitialized()) {
        fw::Social::ActivateApp();
    } else {
        fw::Social::Init([self] { if (self) self->OnInitComplete(); },
                         [self](bool shown) { if (self) self->OnHideGame(shown); });
    }
}

void ShowAds::Start() {
    // A duplicate turned away in Awake must not subscribe, or each notification would be handled
    // twice.
    if (mInstance.get() != this) return;
    KeepAcrossScenes(node());
    fw::Ref<ShowAds> self = this;
    pauseSignal_ = fw::AppPause::Subscribe([self](bool paused) {
        if (ShowAds* s = self.get(); s && !s->IsDestroyed()) s->OnApplicationPause(paused);
    });
    fw::AdMediation* sdk = fw::AdMediation::Current();
    // A network is installed only when none is current. If there is still none, sdk_ stays null,
    // Mediation() returns null and later advert calls show nothing.
    if (!sdk && engine()) sdk = fw::ServiceHost::InstallAdNetwork(*engine());
    if (!sdk) {
        fw::Log::Warning("Ads: no ad network; adverts are off");
        return;
    }
    SubscribeAll(sdk);
}

void ShowAds::SubscribeAll(fw::AdMediation* sdk) {
    sdk_ = sdk;
    fw::Ref<ShowAds> self = this;
    auto add = [&](auto& ev, auto method) { unsubscribe_.push_back(Subscribe(sdk, ev, self, method)); };
    add(sdk->rewardedVideoAdOpened, &ShowAds::RewardedVideoAdOpenedEvent);
    add(sdk->rewardedVideoAdClicked, &ShowAds::RewardedVideoAdClickedEvent);
    add(sdk->rewardedVideoAdClosed, &ShowAds::RewardedVideoAdClosedEvent);
    add(sdk->rewardedVideoAvailabilityChanged, &ShowAds::RewardedVideoAvailabilityChangedEvent);
    add(sdk->rewardedVideoAdStarted, &ShowAds::RewardedVideoAdStartedEvent);
    add(sdk->rewardedVideoAdEnded, &ShowAds::RewardedVideoAdEndedEvent);
    add(sdk->rewardedVideoAdRewarded, &ShowAds::RewardedVideoAdRewardedEvent);
    add(sdk->rewardedVideoAdShowFailed, &ShowAds::RewardedVideoAdShowFailedEvent);
    add(sdk->interstitialAdReady, &ShowAds::InterstitialAdReadyEvent);
    add(sdk->interstitialAdLoadFailed, &ShowAds::InterstitialAdLoadFailedEvent);
    add(sdk->interstitialAdShowSucceeded, &ShowAds::InterstitialAdShowSucceededEvent);
    add(sdk->interstitialAdShowFailed, &ShowAds::InterstitialAdShowFailedEvent);
    add(sdk->interstitialAdClicked, &ShowAds::InterstitialAdClickedEvent);
    add(sdk->interstitialAdOpened, &ShowAds::InterstitialAdOpenedEvent);
    add(sdk->interstitialAdClosed, &ShowAds::InterstitialAdClosedEvent);
    // The interstitial handlers are attached before this load, and the banner handler before the
    // banner's, so a notification raised during the call is not missed.
    sdk->LoadInterstitial();
    add(sdk->bannerAdLoaded, &ShowAds::BannerAdLoadedEvent);
    sdk->LoadBanner(fw::BannerSize::Adaptive, fw::BannerPosition::Bottom);
    add(sdk->impressionSuccess, &ShowAds::ImpressionSuccessEvent);
}

void ShowAds::UnsubscribeAll() {
    // Each closure detaches one handler. Clearing the list afterwards means a second call does
    // nothing.
    for (auto& u : unsubscribe_) u();
    unsubscribe_.clear();
    sdk_ = nullptr;
}

void ShowAds::Update() { ExecuteOnMainThread.Drain(); }

void ShowAds::OnDestroy() {
    pauseSignal_.Reset();
    UnsubscribeAll();
    if (mInstance.get() == this) mInstance = nullptr;
}

fw::AdMediation* ShowAds::Mediation() const {
    // The mediation may have gone away (engine torn down): only hand out the current one.
    return sdk_ && fw::AdMediation::Current() == sdk_ ? sdk_ : nullptr;
}

void ShowAds::ShowInterstitial() {
    // The actions in this class capture this directly: the queue that holds them is a member, so
    // they do not outlive the component.
    ExecuteOnMainThread.Enqueue([this] {
        fw::AdMediation* sdk = Mediation();
        // With a reference time of 100 and timerad 30, a request handled at second 125 is dropped
        // and one at 130 goes on. The clock is not restarted here but when the interstitial
        // closes.
        if (timecallshowinter >= 0 && Now() - timecallshowinter < GlobalVariable::timerad) return;
        if (!sdk) return;
        if (sdk->IsInterstitialReady()) sdk->ShowInterstitial();
        else sdk->LoadInterstitial();
    });
}

void ShowAds::ShowAd(AdEventPtr onSuccess) {
    ExecuteOnMainThread.Enqueue([this, onSuccess = std::move(onSuccess)] {
        // Asking for a rewarded video restarts the interstitial interval, and granting the reward
        // restarts it again, so an interstitial does not follow closely on a video.
        timecallshowinter = Now();
        onSuccessEvent = onSuccess;
        fw::AdMediation* sdk = Mediation();
        // Without a mediation no video opens, so nothing is left pending and onSuccess is not
        // raised.
        rewardPending = sdk != nullptr;
        if (sdk) sdk->ShowRewardedVideo();
    });
}

void ShowAds::showBanner() {
    if (fw::AdMediation* sdk = Mediation()) sdk->DisplayBanner();
}

void ShowAds::hideBanner() {
    if (fw::AdMediation* sdk = Mediation()) sdk->HideBanner();
}

// This is written at once, not queued, so it also affects requests already waiting:
// settimeshowad(-1) right after ShowInterstitial lets that attempt skip the interval.
void ShowAds::settimeshowad(float time) { timecallshowinter = time; }

void ShowAds::OnApplicationPause(bool isPaused) {
    if (fw::AdMediation* sdk = Mediation()) sdk->OnApplicationPause(isPaused);
}

// --- mediation handlers (possibly on the mediation's thread) -------------------------------

void ShowAds::RewardedVideoAdOpenedEvent() {}
void ShowAds::RewardedVideoAdClickedEvent(const fw::AdPlacement&) {}
void ShowAds::RewardedVideoAdClosedEvent() {
    ExecuteOnMainThread.Enqueue([this] {
        // The queue keeps the order of the notifications. After a reward the flag is already false
        // and the close stays silent; a close with the flag still set shows the toast.
        if (!rewardPending) return;
        rewardPending = false;
        Toast::Show(kNoReward);
    });
}
void ShowAds::RewardedVideoAvailabilityChangedEvent(bool) {}
void ShowAds::RewardedVideoAdStartedEvent() {}
void ShowAds::RewardedVideoAdEndedEvent() {}

void ShowAds::RewardedVideoAdRewardedEvent(const fw::AdPlacement&) {
    ExecuteOnMainThread.Enqueue([this] {
        timecallshowinter = Now();
        rewardPending = false;
        // The event may be null when the caller of ShowAd passed none.
        if (onSuccessEvent) onSuccessEvent->Invoke();
    });
}

void ShowAds::RewardedVideoAdShowFailedEvent(const fw::AdError&) {
    // No video was shown, so a close notification after this must not bring up the no-reward
    // toast. The stored event is not raised.
    ExecuteOnMainThread.Enqueue([this] { rewardPending = false; });
}
void ShowAds::InterstitialAdReadyEvent() {}
void ShowAds::InterstitialAdLoadFailedEvent(const fw::AdError&) {}
void ShowAds::InterstitialAdShowSucceededEvent() {}
void ShowAds::InterstitialAdShowFailedEvent(const fw::AdError&) {}
void ShowAds::InterstitialAdClickedEvent() {}
void ShowAds::InterstitialAdOpenedEvent() {}

void ShowAds::InterstitialAdClosedEvent() {
    ExecuteOnMainThread.Enqueue([this] {
        // The interval runs from the closing, so time spent watching does not count towards it.
        // The next interstitial is loaded right away to be ready for a later request.
        timecallshowinter = Now();
        if (fw::AdMediation* sdk = Mediation()) sdk->LoadInterstitial();
    });
}

void ShowAds::BannerAdLoadedEvent() {}

void ShowAds::ImpressionSuccessEvent(const fw::ImpressionData& impression) {
    // Impressions without revenue are not reported, which also guarantees that *data.revenue below
    // has a value.
    if (!impression.revenue) return;
    // The copy is needed because the action runs in a later drain, when the mediation's object may
    // be gone.
    fw::ImpressionData data = impression;
    ExecuteOnMainThread.Enqueue([this, data] {
        fw::AdMediation* sdk = Mediation();
        fw::Analytics::LogEvent("ad_impression",
                                {{"ad_platform", sdk ? sdk->PlatformName() : std::string()},
                                 {"ad_source", data.adNetwork},
                                 {"ad_unit_name", data.adUnit},
                                 {"ad_format", data.placement},
                                 {"value", *data.revenue},
                                 {"currency", "USD"}});
    });
}

// --- social SDK ----------------------------------------------------------------------------

void ShowAds::OnInitComplete() {}

void ShowAds::OnHideGame(bool isGameShown) {
    fw::Log::Info(isGameShown ? "Social: game shown again" : "Social: game hidden");
}

}  // namespace game
