// LocalAdNetwork: the game's own ad network, an ad mediation with a headless form. It runs
// as an engine system on the game clock:
//   banner        a strip at the bottom of the screen ("Ad · Fumewick Local Network"),
//                 shown once loaded unless hidden;
//   interstitial  a full-screen overlay: dark backdrop, a card with a big emoji "video",
//                 a countdown and a progress bar; the close button "✕" appears when the
//                 countdown ends (default 3 s);
//   rewarded      the same overlay with "✕" shown from the start: pressed before the end
//                 of the video (default 5 s) it closes without reward; the reward is
//                 reported only when the video ran to its end.
// Headless runs close the videos themselves at the end of their length (rewarded videos
// grant) unless told otherwise; SetNextRewardOutcome(Deny) makes the next rewarded video
// close early. Fill, load delay, lengths and failures come from AdNetworkSettings.
//
// Notifications are never raised inside a request: they are queued and raised from the
// network's own frame update (engine systems' update step), as an SDK thread would raise
// them, so listeners must hand their work to a main-thread queue.
//
// Overlay nodes live under the scene-root node "LocalAdNetwork" (its own canvas on top of
// everything): "AdBanner", and "AdOverlay" with the close button "btnAdClose".
#pragma once
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdNetworkSettings.h"

namespace fw {

class Image;
class Label;

class LocalAdNetwork : public EngineSystem, public AdMediation {
public:
    enum class RewardOutcome { Grant, Deny };
    enum class AdKind { None, Interstitial, Rewarded };

    // Error codes of AdError.
    static constexpr int kErrorNoFill = 509;        // no advert to serve
    static constexpr int kErrorTestFailure = 520;   // failure asked for by the settings
    static constexpr int kErrorNotReady = 524;      // show without a loaded advert
    static constexpr int kErrorBusy = 526;          // another advert is on screen

    // engine: where the overlays are built (null: the current engine).
    explicit LocalAdNetwork(Engine* engine = nullptr,
                            AdNetworkSettings settings = CurrentAdSettings(), bool headless = true);
    LocalAdNetwork(AdNetworkSettings settings, bool headless)
        : LocalAdNetwork(nullptr, std::move(settings), headless) {}
    ~LocalAdNetwork() override;

    // The running network (last created and not yet destroyed), or null.
    static LocalAdNetwork* Running();
    // How the next rewarded video that starts ends (the harness's "reward grant|deny"):
    // Grant runs it to its end, Deny closes it early. Kept until a video starts.
    static void SetNextRewardOutcome(RewardOutcome outcome);
    // Forgets an outcome set by SetNextRewardOutcome that no video used yet.
    static void ClearNextRewardOutcome();

    AdNetworkSettings settings;

    // --- AdMediation ---------------------------------------------------------------------
    std::string PlatformName() const override { return "fumewick_local"; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool isPaused) override;

    // --- engine system ---------------------------------------------------------------------
    // Advances loads and the advert on screen by dt seconds, then raises the queued
    // notifications.
    void Update(float dt) override;
    // Full rate while an ad shows or notifications wait; the end of a pending load.
    FrameNeed WantsFrame() const override;

    // --- the player's actions on the overlay (its buttons call these) ---------------------
    // The close button: ends the advert (a rewarded video before its end: without reward).
    // False when there is no close button to press now.
    bool PressClose();
    // A tap on the advert's card: reports a click.
    void PressAdvert();

    // --- state, for tests and the harness ---------------------------------------------------
    AdKind Showing() const { return showing_.kind; }
    // Seconds the advert on screen has run.
    float ShowElapsed() const { return showing_.elapsed; }
    bool IsBannerLoaded() const { return bannerLoaded_; }
    // Loaded and not hidden.
    bool IsBannerVisible() const { return bannerLoaded_ && bannerWanted_; }
    bool IsPaused() const { return paused_; }
    // Notifications waiting for the next update.
    size_t PendingNotifications() const { return outbox_.size(); }
    // Number of interstitials / rewarded videos shown, and rewards granted.
    int InterstitialsShown() const { return interstitialsShown_; }
    int RewardedShown() const { return rewardedShown_; }
    int RewardsGranted() const { return rewardsGranted_; }
    // Height of the banner strip, canvas units of the 720 x 1280 reference.
    static constexpr float kBannerHeight = 100;

private:
    struct Show {
        AdKind kind = AdKind::None;
        float elapsed = 0;
        float duration = 0;
        bool ended = false;                  // ran to its end
        std::optional<RewardOutcome> autoEnd;  // closes itself (headless or told to)
        int picture = 0;
    };

    void Post(std::function<void()> fn);
    bool Fills();
    void StartRewardedLoad();
    void StartShow(AdKind kind);
    void EndShow();
    ImpressionData Impression(const char* unit, const char* placement, double revenue) const;
    Engine* TheEngine() const;

    // View (nodes under the network's own canvas).
    Node* ViewRoot();
    void BuildBanner();
    void BuildOverlay();
    void RefreshOverlay();
    void SyncScaler();

    Engine* engine_ = nullptr;
    bool headless_ = true;
    bool paused_ = false;
    std::vector<std::function<void()>> outbox_;
    std::mt19937 fillRandom_{20240611u};

    bool interstitialReady_ = false;
    float interstitialLoadLeft_ = -1;  // seconds until the load answers; <0 none
    bool rewardedAvailable_ = false;
    float rewardedLoadLeft_ = -1;
    bool bannerRequested_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = true;
    float bannerLoadLeft_ = -1;
    Show showing_;
    int interstitialsShown_ = 0, rewardedShown_ = 0, rewardsGranted_ = 0;
    int scalerSyncIn_ = 0;

    Ref<Node> root_, banner_, overlay_, closeButton_;
    Ref<Label> countdown_, title_, subtitle_;
    Ref<Image> progress_;
    Ref<Node> picture_;

    static inline std::optional<RewardOutcome> nextOutcome_;
};

}  // namespace fw
