// Bridge: the one facade through which game code reaches the outside services. It decides
// by the place in the flow whether an interstitial is wanted and passes the request to the
// ad service; shows rewarded videos and runs the caller's reward action on the main thread;
// shows and hides the banner with the white strip behind it; sends the level-load and hint
// analytics and the level-10 attribution event; places the cross-promotion widget; and
// opens the store and social links. Screens, the game controller and level scripts call it
// through Bridge::instance.
//
// Link addresses and the attribution event token are configuration: stored-settings keys
// with the game's own placeholder values as defaults.
#pragma once
#include <functional>
#include <string>

#include "core/Callback.h"
#include "platform/scene/Component.h"
#include "services/InterstitialPosition.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceSingleton.h"

namespace fw {
class RectTransform;
}

namespace game {

class Bridge : public fw::Component {
    FW_CLASS(Bridge)
public:
    static inline fw::Ref<Bridge> mInstance;
    // The single bridge; finds it in the scene when mInstance is unset.
    static inline InstanceProperty<Bridge> instance;
    // Shows (true) or hides the screens' white strip behind the banner; installed by the
    // screens (UIController), nothing while unset.
    static inline std::function<void(bool shown)> bannerBacking;

    MainThreadQueue ExecuteOnMainThread;
    // Its frame update only drains the queue.
    fw::FrameNeed WantsFrame() const override { return ExecuteOnMainThread.WantsFrame(); }
    // Position flags: whether an interstitial is asked for at that place.
    bool inadsloadlevel = false;
    bool inadsnextbuttonclick = true;
    bool inadswinpopup = false;
    bool inadsbackbuttonclick = true;

    // Stored-settings keys of the configuration, and their defaults.
    static constexpr const char* RateUrlKey = "links.rate";
    static constexpr const char* MoreGameUrlKey = "links.moreGames";
    static constexpr const char* PhotoPageUrlKey = "links.photoPage";
    static constexpr const char* SocialPageUrlKey = "links.socialPage";
    static constexpr const char* MessagePageUrlKey = "links.messagePage";
    static constexpr const char* VideoChannelUrlKey = "links.videoChannel";
    static constexpr const char* Level10TokenKey = "attribution.level10Token";
    static constexpr const char* RateUrlDefault = "https://example.com/fumewick/store/game";
    static constexpr const char* MoreGameUrlDefault = "https://example.com/fumewick/store/studio";
    static constexpr const char* PhotoPageUrlDefault = "https://example.com/fumewick/social/photos";
    static constexpr const char* SocialPageUrlDefault = "https://example.com/fumewick/social/page";
    static constexpr const char* MessagePageUrlDefault = "https://example.com/fumewick/social/messages";
    static constexpr const char* VideoChannelUrlDefault = "https://example.com/fumewick/social/videos";
    static constexpr const char* Level10TokenDefault = "lvlten";

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Asks for an interstitial when the position's flag is set; logs the position's name.
    void ShowInterstitial(InterstitialPosition showAtPosition);
    // Logs "ShowInterstitial" and asks the ad service for a paced interstitial.
    void ShowInterstitial();
    // Shows a rewarded video; e runs on the main thread, in a frame update of the bridge,
    // each time the video grants its reward. Nothing runs when it fails or closes early.
    void ShowReward(Callback e);
    // Always true.
    bool isAvailableVideoAds();
    // Logs, shows / hides the white strip behind the banner, then the banner.
    void ShowBanner();
    void HideBanner();
    // Level-load analytics ("LevelLoaded_" + label, user property, level-10 attribution).
    void SendEventLoadLevel(int lv);
    // Logs "Complete " + label; sends nothing.
    void SendEventCompleteLevel(int lv);
    // Hint analytics ("HintLevel_" + label, user property).
    void SendEventWatchHintLevel(int lv);
    // Fits container to its canvas scaler and shows the cross-promotion widget in it.
    void ShowCrossAds(fw::RectTransform* container, float delayShow);
    void ShowCrossAds(fw::Node* container, float delayShow);
    // Hides the cross-promotion widget.
    void HideCrossAds();
    // This game's store page.
    void OpenRate();
    // The studio's developer page (its list of games).
    void MoreGame();
    // The studio's pages on a photo-sharing network, a general social network and a
    // short-message network, and the list of videos of its video channel.
    void OpenPhotoPage();
    void OpenSocialPage();
    void OpenMessagePage();
    void OpenVideoChannel();

    // Scale a container gets under a scaler of that reference resolution (1 without one).
    static float CrossAdsScale(fw::Vec2 referenceResolution);

private:
    // Opens the address stored under key (default def) through the platform.
    static void OpenConfiguredLink(const char* key, const char* def);
    bool duplicate_ = false;
};

}  // namespace game
