// Ad mediation: the interface through which the game's ad service reaches an ad network.
// It loads and shows interstitials, loads, displays and hides a banner, shows rewarded
// videos and reports impressions. Every request returns at once; what happened comes back
// later as notifications, which an implementation may raise on a thread of its own, so a
// listener must not touch game state directly: it puts its work on a main-thread queue.
// Listeners are added to the public notification events below (in the order the ad
// service subscribes them) and removed by the id that Add returned.
//
// One mediation is current at a time (Current()); the local ad network of this game
// (LocalAdNetwork) installs itself as current when it is created.
#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// A notification with listeners. Add/Remove/Raise may be called from any thread; listeners
// run on the raising thread, outside the lock, in the order they were added.
template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;
    // Adds a listener; returns an id for Remove (never 0).
    int Add(Listener fn) {
        std::lock_guard lock(mutex_);
        listeners_.emplace_back(++nextId_, std::move(fn));
        return nextId_;
    }
    // Removes the listener with that id (nothing when unknown).
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Calls every listener with args.
    void Raise(Args... args) const {
        std::vector<std::pair<int, Listener>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = listeners_;
        }
        for (auto& l : copy)
            if (l.second) l.second(args...);
    }
    // Number of listeners.
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return listeners_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

// Why a load or show failed.
struct AdError {
    int code = 0;             // network's own code (see LocalAdNetwork for its codes)
    std::string description;  // readable reason
};

// The place of a rewarded video and its reward.
struct AdPlacement {
    std::string name;        // "DefaultRewardedVideo"
    std::string rewardName;  // "Reward"
    int rewardAmount = 1;
};

// What an impression earned. revenue is empty when the network did not report one.
struct ImpressionData {
    std::string adNetwork;      // network that served the advert
    std::string adUnit;         // "rewarded_video", "interstitial", "banner"
    std::string placement;      // placement name
    std::string instanceName;   // network instance
    std::string country;        // two-letter country code
    std::optional<double> revenue;  // revenue of this impression, US dollars
};

enum class BannerSize { Adaptive, Standard };
enum class BannerPosition { Bottom, Top };

class AdMediation {
public:
    virtual ~AdMediation();

    // The mediation in use, or null.
    static AdMediation* Current();
    // Makes m current (null: none). The caller keeps ownership.
    static void SetCurrent(AdMediation* m);

    // Name of the mediation platform, as reported with impressions.
    virtual std::string PlatformName() const = 0;

    // Starts fetching an interstitial; InterstitialAdReady or InterstitialAdLoadFailed follows.
    virtual void LoadInterstitial() = 0;
    // True when a loaded interstitial can be shown now.
    virtual bool IsInterstitialReady() const = 0;
    // Shows the loaded interstitial over the game; InterstitialAdClosed follows its dismissal.
    virtual void ShowInterstitial() = 0;

    // Fetches the banner of that size and shows it at that edge; BannerAdLoaded follows.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    // Makes the banner visible / invisible (remembered until it has loaded).
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // True when a rewarded video can be shown now.
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Shows a rewarded video; RewardedVideoAdRewarded follows when the player earned it.
    virtual void ShowRewardedVideo() = 0;

    // The app was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool isPaused) = 0;

    // --- notifications, in the order the ad service subscribes them ---------------------
    SdkEvent<> rewardedVideoAdOpened;
    SdkEvent<const AdPlacement&> rewardedVideoAdClicked;
    SdkEvent<> rewardedVideoAdClosed;
    SdkEvent<bool> rewardedVideoAvailabilityChanged;
    SdkEvent<> rewardedVideoAdStarted;
    SdkEvent<> rewardedVideoAdEnded;
    SdkEvent<const AdPlacement&> rewardedVideoAdRewarded;
    SdkEvent<const AdError&> rewardedVideoAdShowFailed;
    SdkEvent<> interstitialAdReady;
    SdkEvent<const AdError&> interstitialAdLoadFailed;
    SdkEvent<> interstitialAdShowSucceeded;
    SdkEvent<const AdError&> interstitialAdShowFailed;
    SdkEvent<> interstitialAdClicked;
    SdkEvent<> interstitialAdOpened;
    SdkEvent<> interstitialAdClosed;
    SdkEvent<> bannerAdLoaded;
    SdkEvent<const ImpressionData&> impressionSuccess;
    // Not used by the ad service; offered for completeness.
    SdkEvent<const AdError&> bannerAdLoadFailed;
};

}  // namespace fw
