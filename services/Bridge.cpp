/*
 * Passes requests from game code to the ads, analytics, attribution, cross-promotion and link
 * services. Rewards and analytics events do not run where they are raised: they are put on
 * ExecuteOnMainThread, which Update drains, so they take effect in a later frame update of the
 * bridge. Awake keeps a single bridge and Start carries it across scenes. Where the ad or
 * cross-promotion service is absent, the request to it is dropped.
 */
#include "services/Bridge.h"

#include "core/GameShell.h"
#include "platform/core/Log.h"
#include "platform/net/LinkOpener.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/ServiceHost.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdEvent.h"
#include "services/CrossAdsService.h"
#include "services/LevelLabel.h"
#include "services/ShowAds.h"

namespace game {

FW_REGISTER(Bridge);

namespace {
// The rewarded hint for levels (core/GameShell.h).
const bool g_shellCalls = [] {
    // True means that the request reached a bridge, not that a video was shown; false tells the
    // caller that there is no bridge and onRewarded will not run.
    GameShell::showRewardedAd = [](std::function<void()> onRewarded) {
        if (!Bridge::instance) return false;
        Bridge::instance->ShowReward(std::move(onRewarded));
        return true;
    };
    GameShell::reportHintWatched = [] {
        const int level = GameShell::CurrentLevel();
        // A level number of 0 or less is not reported.
        if (Bridge::instance && level > 0) Bridge::instance->SendEventWatchHintLevel(level);
    };
    return true;
}();
}  // namespace

void Bridge::Reflect(fw::Reflector& r) {
    r.field("inadsloadlevel", inadsloadlevel);
    r.field("inadsnextbuttonclick", inadsnextbuttonclick);
    r.field("inadswinpopup", inadswinpopup);
    r.field("inadsbackbuttonclick", inadsbackbuttonclick);
    r.handler("OpenRate", &Bridge::OpenRate);
    r.handler("MoreGame", &Bridge::MoreGame);
    r.handler("OpenPhotoPage", &Bridge::OpenPhotoPage);
    r.handler("OpenSocialPage", &Bridge::OpenSocialPage);
    r.handler("OpenMessagePage", &Bridge::OpenMessagePage);
    r.handler("OpenVideoChannel", &Bridge::OpenVideoChannel);
}

void Bridge::Awake() {
    // The count includes this component, so more than 1 means another bridge exists. The later one
    // destroys its node and leaves mInstance alone; duplicate_ stops its Start from keeping that
    // node across scenes.
    if (CountInScene<Bridge>() > 1) {
        duplicate_ = true;
        node()->Destroy();
        return;
    }
    mInstance = this;
}

void Bridge::Start() {
    if (!duplicate_) KeepAcrossScenes(node());
}

void Bridge::Update() { ExecuteOnMainThread.Drain(); }

void Bridge::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the bridge that stays.
    if (mInstance.get() == this) mInstance = nullptr;
}

void Bridge::ShowInterstitial(InterstitialPosition showAtPosition) {
    // With the default flags, only the next and back buttons lead to an interstitial; level load
    // and the win popup just log their name.
    bool wanted = false;
    switch (showAtPosition) {
        case InterstitialPosition::LoadLevel: wanted = inadsloadlevel; break;
        case InterstitialPosition::NextButtonClick: wanted = inadsnextbuttonclick; break;
        case InterstitialPosition::ShowWinPopup: wanted = inadswinpopup; break;
        case InterstitialPosition::BackButtonClick: wanted = inadsbackbuttonclick; break;
        default: break;  // BackToMainMenu and unknown places have no flag
    }
    if (wanted) {
        if (ShowAds* ads = ShowAds::Instance) ads->ShowInterstitial();
    }
    // Logged whether or not an interstitial was wanted, so the line alone does not show that one
    // was requested.
    fw::Log::Info(InterstitialPositionName(showAtPosition));
}

void Bridge::ShowInterstitial() {
    fw::Log::Info("ShowInterstitial");
    if (ShowAds* ads = ShowAds::Instance) ads->ShowInterstitial();
}

void Bridge::ShowReward(Callback e) {
    // Second hop: made once per request, run from the bridge's own queue.
    Callback secondHop = [e] { e(); };
    fw::Ref<Bridge> self = this;
    auto onSuccess = std::make_shared<AdEvent>();
    // The listener only queues the action, so the caller's code runs from Update and not inside
    // the ad service's callback. If the bridge has been destroyed by then, the reward action is
    // dropped.
    onSuccess->AddListener([self, secondHop] {
        if (Bridge* b = self.get(); b && !b->IsDestroyed())
            b->ExecuteOnMainThread.Enqueue([secondHop] { secondHop(); });
    });
    // Without an ad service e never runs, and the caller learns nothing beyond this warning in the
    // log.
    if (ShowAds* ads = ShowAds::Instance) ads->ShowAd(onSuccess);
    else fw::Log::Warning("ShowReward: no ad service");
}

bool Bridge::isAvailableVideoAds() { return true; }

void Bridge::ShowBanner() {
    fw::Log::Info("Show banner");
    // Tested first because calling an empty std::function throws; it stays empty until the screens
    // install it.
    if (bannerBacking) bannerBacking(true);
    if (ShowAds* ads = ShowAds::Instance) ads->showBanner();
}

void Bridge::HideBanner() {
    fw::Log::Info("Hide banner");
    if (bannerBacking) bannerBacking(false);
    if (ShowAds* ads = ShowAds::Instance) ads->hideBanner();
}

void Bridge::SendEventLoadLevel(int lv) {
    // The label is built now and copied into the queued action, which runs after this method has
    // returned.
    const std::string label = LevelLabel(lv);
    ExecuteOnMainThread.Enqueue([label, lv] {
        fw::Analytics::LogEvent("LevelLoaded_" + label);
        fw::Analytics::SetUserProperty("LevelLoaded", "lvl_" + label);
        // Only level 10 sends the attribution event. Its token is read when the queue is drained,
        // so a setting changed before then still counts.
        if (lv == 10)
            fw::Attribution::TrackEvent(
                fw::Prefs::Global().GetString(Level10TokenKey, Level10TokenDefault));
    });
    fw::Log::Info("Load " + label);
}

void Bridge::SendEventCompleteLevel(int lv) { fw::Log::Info("Complete " + LevelLabel(lv)); }

void Bridge::SendEventWatchHintLevel(int lv) {
    const std::string label = LevelLabel(lv);
    ExecuteOnMainThread.Enqueue([label] {
        fw::Analytics::LogEvent("HintLevel_" + label);
        fw::Analytics::SetUserProperty("HintLevel", "lv" + label);
    });
    fw::Log::Info("Watch Hint " + label);
}

float Bridge::CrossAdsScale(fw::Vec2 ref) {
    // Guards the division below; an unusable resolution leaves the container unscaled.
    if (ref.x <= 0 || ref.y <= 0) return 1;
    // Width is compared with 1280 in landscape and with 720 otherwise: 1920 x 1080 gives 1920 /
    // 1280 = 1.5, and 1080 x 1920 gives 1080 / 720 = 1.5. A square counts as portrait.
    return ref.x / ref.y > 1 ? ref.x / 1280.f : ref.x / 720.f;
}

void Bridge::ShowCrossAds(fw::RectTransform* container, float delayShow) {
    fw::Log::Info("ShowCrossAds");
    if (!container || !container->node()) return;
    fw::Node* n = container->node();
    float factor = 1;
    // With no canvas scaler above the container, the factor stays 1.
    if (auto* scaler = n->GetComponentInParent<fw::CanvasScaler>())
        factor = CrossAdsScale(scaler->referenceResolution);
    // The scale is set, not multiplied, so showing the widget again in the same container does not
    // enlarge it further.
    n->localScale = {factor, factor, factor};
    // Removes the container's own picture for good; hiding the widget later does not bring it
    // back.
    if (auto* image = n->GetComponent<fw::Image>()) image->Destroy();
    if (CrossAdsService* cross = CrossAdsService::Current()) cross->ShowCrossAds(container, delayShow);
}

void Bridge::ShowCrossAds(fw::Node* container, float delayShow) {
    // A null node, or one without a RectTransform, ends in the log line alone. Otherwise the other
    // overload does the work and writes that line itself.
    auto* rect = container ? container->GetComponent<fw::RectTransform>() : nullptr;
    if (!rect) {
        fw::Log::Info("ShowCrossAds");
        return;
    }
    ShowCrossAds(rect, delayShow);
}

void Bridge::HideCrossAds() {
    if (CrossAdsService* cross = CrossAdsService::Current()) cross->HideAds();
}

void Bridge::OpenConfiguredLink(const char* key, const char* def) {
    // The address is read at each press, so a changed setting applies without a restart; def is
    // used when the key is not stored.
    fw::OpenExternalLink(fw::Prefs::Global().GetString(key, def), fw::ServiceHost::Headless());
}

void Bridge::OpenRate() { OpenConfiguredLink(RateUrlKey, RateUrlDefault); }
void Bridge::MoreGame() { OpenConfiguredLink(MoreGameUrlKey, MoreGameUrlDefault); }
void Bridge::OpenPhotoPage() { OpenConfiguredLink(PhotoPageUrlKey, PhotoPageUrlDefault); }
void Bridge::OpenSocialPage() { OpenConfiguredLink(SocialPageUrlKey, SocialPageUrlDefault); }
void Bridge::OpenMessagePage() { OpenConfiguredLink(MessagePageUrlKey, MessagePageUrlDefault); }
void Bridge::OpenVideoChannel() { OpenConfiguredLink(VideoChannelUrlKey, VideoChannelUrlDefault); }

}  // namespace game
