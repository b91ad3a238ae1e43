// TBcrossinstall: the cross-promotion of the studio's other games. It keeps the catalogue,
// which arrives as one remote value ("ad_inhouse": "ID-videoUrl-GameUrl-NameGame;..."),
// downloads each entry's video once into "<persistent data>/cache<ID>.mp4" and stores the
// entry ("adsInfor" + index, with "CROSS_TOTAL" entries in all) only once its video is
// complete on disk, so later runs can show it without a network. It also owns the one
// widget of the app: set up from the widget template under a canvas of its own, moved into
// a screen's container when the screen opens, popped in after a delay with a random cached
// video, and opening the promoted game's link when tapped.
//
// Everything runs on the main thread: InitCrossAds queues the refresh on the component's
// main-thread queue, downloads are timed routines, and files are written by the HTTP
// client (part file, renamed when complete) before the routine stores the entry.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/AdsInfor.h"
#include "platform/scene/Component.h"
#include "services/CrossAdsService.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceSingleton.h"

namespace fw {
class CanvasGroup;
class Label;
class RectTransform;
class VideoPlayer;
}  // namespace fw

namespace game {

class CrossAdsPrefab;

class TBcrossinstall : public fw::Component, public CrossAdsService {
    FW_CLASS(TBcrossinstall)
public:
    static inline fw::Ref<TBcrossinstall> mInstance;
    // The single cross-promotion component; finds it in the scene when mInstance is unset.
    static inline InstanceProperty<TBcrossinstall> instance;

    static constexpr const char* CROSS_INFO = "adsInfor";       // prefix of stored entries
    static constexpr const char* CROSS_TOTAL = "CROSS_TOTAL";   // key of the entry count
    // Most entries a catalogue may hold; a longer list is cut here (logged).
    static constexpr int kMaxEntries = 1000;
    // Largest video accepted, bytes.
    static constexpr std::size_t kMaxVideoBytes = 256u * 1024u * 1024u;

    MainThreadQueue ExecuteOnMainThread;
    // Its frame update only drains the queue.
    fw::FrameNeed WantsFrame() const override { return ExecuteOnMainThread.WantsFrame(); }
    std::vector<AdsInfor> listCrossInfo;  // the catalogue parsed in this run
    AdsInfor input;                       // the entry the widget shows

    // Templates and the render target (configuration of the scene).
    std::string canvasTemplate = "crosspromo/CanvasTemplate";
    std::string crossAdsTemplate = "crosspromo/CrossAds";
    std::string renderTexture = "CrossTVVertical";

    fw::Ref<fw::VideoPlayer> videoPlayer;
    fw::Ref<CrossAdsPrefab> crossAdsPrefab;
    fw::Ref<fw::Node> tv, obcrossinstall, farther;
    fw::Ref<fw::Label> txtShowName;
    fw::Ref<fw::CanvasGroup> tvcg;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The number of catalogue entries kept in stored settings (0 when absent).
    int CrossAdsTotal() const;
    void SetCrossAdsTotal(int total);
    // The persistent data folder followed by "/cache{0}.mp4" ("" without a data folder).
    std::string videoCachePath() const;

    // Logs "InitCrossAds" and queues the catalogue refresh of value.
    void InitCrossAds(const std::string& value);
    // The stored entry of index, or none (absent, empty, or unreadable: "cant load Ads infor").
    std::optional<AdsInfor> AdsInfo_Load(int index) const;
    // Stores entry under index (written through at once).
    void AdsInfor_Save(const AdsInfor& entry, int index);
    // The entry's video cache file ("" without a data folder).
    std::string GetCachePath(const AdsInfor& entry) const;
    // Timed routine: downloads the entry's video into its cache file, then stores it.
    fw::Routine DownloadVideo(AdsInfor entry, int index);
    // Opens the shown entry's link, or shows "Connect Internet!" without a network.
    void LoadLinkGame();
    // Runs OnDone once after time seconds of tween time.
    void Delay(std::function<void()> OnDone, float time);

    // CrossAdsService: places the widget in the container and pops a video in after delay.
    void ShowCrossAds(fw::RectTransform* containter, float delay) override;
    // Hides the widget.
    void HideAds() override;

    // The refresh queued by InitCrossAds (public for tests and benchmarks).
    void RefreshCatalogue(const std::string& value);
    // Parses a catalogue list into out (appending). A link (third field) may start with
    // "itms-apps://", whose dash does not separate. False at the first entry with fewer
    // than four fields or an ID that is not a decimal integer; the entries before it stay
    // in out and error says why. Entries past kMaxEntries are not read (*truncated set).
    static bool ParseCatalogue(const std::string& text, std::vector<AdsInfor>& out,
                               std::string& error, bool* truncated = nullptr);

private:
    bool duplicate_ = false;
    float delayValue_ = 0;  // the number the Delay tween animates
};

}  // namespace game
