// The local ad network (end to end with the ad service and the bridge), its settings, and
// the analytics file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/DataPaths.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/ShareSheet.h"
#include "services/Bridge.h"
#include "services/GlobalVariable.h"
#include "services/ShowAds.h"

namespace {

namespace fs = std::filesystem;
using fw::LocalAdNetwork;

// A fresh folder under the temp dir, removed at the end of the test.
struct TempDir {
    fs::path path;
    // The process id and the test's name keep folders apart. Any leftover with the same name is
    // cleared first, so a test starts with an empty folder.
    explicit TempDir(const std::string& name) {
        path = fs::temp_directory_path() / ("fw_services_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, and an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Joins the local network, the ad service and the bridge in one engine, so a request from the
// bridge travels the whole way and its answer comes back as the engine ticks. The engine owns all
// three; the pointers here only look at them.
class AdNetworkScene : public ::testing::Test {
protected:
    fw::Engine engine;
    LocalAdNetwork* net = nullptr;
    game::ShowAds* ads = nullptr;
    game::Bridge* bridge = nullptr;
    int rewards = 0;

    // Each test calls this itself, because settings and headless mode are fixed when the network
    // is made. Static state is cleared first, and the network is added before the ad service that
    // sends it requests.
    void Build(fw::AdNetworkSettings s, bool headless) {
        fw::Log::Clear();
        fw::Analytics::ClearRecords();
        // The forced outcome is static, so one left unused by an earlier test would otherwise
        // decide this test's first video.
        LocalAdNetwork::ClearNextRewardOutcome();
        game::GlobalVariable::timerad = 15;
        net = engine.AddSystem<LocalAdNetwork>(&engine, s, headless);
        ads = engine.CreateNode("Ads")->AddComponent<game::ShowAds>();
        bridge = engine.CreateNode("Bridge")->AddComponent<game::Bridge>();
        Run(1.0f);  // loads answer (0.5 s)
    }
    void Run(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Tick(1 / 60.f);
    }
    void AskReward() {
        bridge->ShowReward([this] { ++rewards; });
    }
    fw::Node* Find(const char* name) { return engine.Root()->FindDeep(name); }
};

TEST_F(AdNetworkScene, HeadlessRewardedVideoGrantsOnlyAtItsEnd) {
    Build({}, true);
    AskReward();
    // The video ends between 4.8 s and 5.3 s after the request: the first check still finds it on
    // screen without a reward, the second finds it over with one.
    Run(4.8f);
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::Rewarded);
    ASSERT_TRUE(Find("AdOverlay"));
    EXPECT_TRUE(Find("btnAdClose")->ActiveInHierarchy());  // a rewarded video can be left
    EXPECT_EQ(rewards, 0);
    Run(0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::None);
    Run(0.1f);
    EXPECT_FALSE(Find("AdOverlay"));
    EXPECT_TRUE(fw::Analytics::HasEvent("ad_impression"));
}

TEST_F(AdNetworkScene, DeniedOrFailedVideoGivesNothingAndThePlayerCanAskAgain) {
    Build({}, true);
    // The forced outcome holds for one video only, which is why the second request below is
    // granted without clearing it.
    LocalAdNetwork::SetNextRewardOutcome(LocalAdNetwork::RewardOutcome::Deny);
    AskReward();
    Run(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::None);
    AskReward();  // the next video is loaded again after the load delay
    Run(6);
    EXPECT_EQ(rewards, 1);

    net->settings.failReward = true;
    AskReward();
    Run(6);
    EXPECT_EQ(rewards, 1);
    // The denied and the granted video were both shown and count; the one that failed to show does
    // not.
    EXPECT_EQ(net->RewardedShown(), 2);
    net->settings.failReward = false;
    AskReward();
    Run(6);
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdNetworkScene, WindowedVideosWaitForThePlayersClose) {
    Build({}, false);
    AskReward();
    Run(2);
    EXPECT_TRUE(net->PressClose());  // before the end: no reward
    // Longer than a whole video, so a reward that was merely late would be caught too.
    Run(6);
    EXPECT_EQ(rewards, 0);

    // Only about 9 s have run since Build, less than the 15 s interval, so pacing has to be off
    // for the interstitial to show.
    ads->settimeshowad(-1);
    ASSERT_TRUE(net->IsInterstitialReady());
    bridge->ShowInterstitial(game::InterstitialPosition::NextButtonClick);
    Run(1);
    ASSERT_EQ(net->Showing(), LocalAdNetwork::AdKind::Interstitial);
    EXPECT_FALSE(Find("btnAdClose")->ActiveSelf());  // no close until the countdown ends
    // PressClose returns false and changes nothing while the countdown runs. It lasts 3 s by
    // default: at 1 s the button is hidden, at 3.2 s it is there.
    EXPECT_FALSE(net->PressClose());
    EXPECT_TRUE(engine.WantsFrame().next);  // the countdown runs at the full rate
    Run(2.2f);
    EXPECT_TRUE(Find("btnAdClose")->ActiveSelf());
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::Interstitial);  // stays until closed
    // Waiting for the close, only the picture's pulse moves: the idle rate, not every frame.
    EXPECT_FALSE(engine.WantsFrame().next) << engine.WhoWantsNextFrame();
    EXPECT_TRUE(engine.WantsFrame().idle);
    EXPECT_TRUE(net->PressClose());
    Run(1);
    EXPECT_TRUE(net->IsInterstitialReady());  // the closed handler loaded the next one
}

TEST_F(AdNetworkScene, HeadlessInterstitialClosesItselfAndRestartsTheInterval) {
    Build({}, true);
    // With the second spent in Build this makes 16 s, just past the 15 s interval.
    Run(15);
    bridge->ShowInterstitial(game::InterstitialPosition::BackButtonClick);
    Run(0.1f);
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::Interstitial);
    Run(3.1f);
    EXPECT_EQ(net->Showing(), LocalAdNetwork::AdKind::None);
    // Asked a fraction of a second after the first one closed, so the restarted interval refuses
    // it and the count stays at 1.
    bridge->ShowInterstitial(game::InterstitialPosition::BackButtonClick);
    Run(0.5f);
    EXPECT_EQ(net->InterstitialsShown(), 1);
}

TEST_F(AdNetworkScene, NotificationsComeFromTheNetworksUpdateNeverInsideARequest) {
    fw::AdNetworkSettings s;
    // Even without a load delay, an answer must wait for the network's Update instead of arriving
    // inside the call.
    s.loadDelaySeconds = 0;
    Build(s, true);
    int failed = 0;
    net->rewardedVideoAdShowFailed.Add([&](const fw::AdError&) { ++failed; });
    net->settings.failReward = true;
    // Called on the network directly, with no engine tick in between, so only the explicit Update
    // below can deliver the failure.
    net->ShowRewardedVideo();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(net->PendingNotifications(), 1u);
    net->Update(0);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdNetworkScene, BannerLoadsAtTheBottomAndFollowsShowAndHide) {
    Build({}, true);
    ASSERT_TRUE(net->IsBannerLoaded());
    fw::Node* banner = Find("AdBanner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    bridge->HideBanner();
    EXPECT_FALSE(net->IsBannerVisible());
    // Hiding only switches the node off; it stays in the scene, so the same pointer is still good
    // when the banner is shown again.
    EXPECT_FALSE(banner->ActiveSelf());
    bridge->ShowBanner();
    EXPECT_TRUE(banner->ActiveSelf());
}

TEST_F(AdNetworkScene, NoFillMeansNoAdverts) {
    fw::AdNetworkSettings s;
    s.fill = 0;
    Build(s, true);
    EXPECT_FALSE(net->IsBannerLoaded());
    EXPECT_FALSE(net->IsInterstitialReady());
    AskReward();
    Run(6);
    EXPECT_EQ(rewards, 0);
    // With nothing to fill the request no video starts, so the missing reward is not just a video
    // that was left early.
    EXPECT_EQ(net->RewardedShown(), 0);
}

TEST(AdNetworkSettings, OptionsAreCheckedAndWinOverTheFile) {
    // Covers numbers out of range, text where a number or a switch value is expected, and an
    // unknown key; Apply answers false to each of them.
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    } cases[] = {
        {"--ads-fill", "0", true},          {"ads-fill", "2", false},
        {"--ads-load-delay", "0.25", true}, {"--ads-reward-seconds", "-1", false},
        {"--ads-reward-seconds", "x", false}, {"--ads-interstitial-seconds", "4", true},
        {"--ads-fail-reward", "", true},    {"--ads-fail-banner", "maybe", false},
        {"--ads-reward", "deny", true},     {"--ads-bogus", "1", false},
    };
    for (auto& c : cases) {
        // Fresh settings for each case, so an accepted option cannot affect the next one.
        fw::AdNetworkSettings s;
        EXPECT_EQ(s.Apply(c.key, c.value), c.ok) << c.key << " " << c.value;
    }

    TempDir dir("settings");
    {
        // The inner block closes the stream, which puts the text on disk before the settings are
        // read.
        std::ofstream f(dir.path / "ads.json");
        f << R"({"fill": 0.5, "reward-seconds": 7, "fail-banner": true, "bogus": 1})";
    }
    fw::DataPaths::SetDataDir(dir.path.string());
    fw::ResetAdOptions();
    EXPECT_TRUE(fw::ApplyAdOption("--ads-reward-seconds", "2"));
    EXPECT_FALSE(fw::ApplyAdOption("--ads-fill", "-3"));
    // Three layers meet here: fill 0.5 comes from the file, the reward length of 2 from the option
    // that beats the file's 7, and the interstitial length of 3 from the defaults. The refused -3
    // leaves no trace, and the unknown key in the file does not spoil the others.
    fw::AdNetworkSettings s = fw::CurrentAdSettings();
    EXPECT_FLOAT_EQ(s.fill, 0.5f);
    EXPECT_FLOAT_EQ(s.rewardSeconds, 2);
    EXPECT_TRUE(s.failBanner);
    EXPECT_FLOAT_EQ(s.interstitialSeconds, 3);

    {
        std::ofstream f(dir.path / "ads.json");
        f << "{ not json";
    }
    fw::Log::Clear();
    // The file is read again on this call. Broken JSON drops the whole file layer, so fill returns
    // to its default of 1, while the option still gives 2.
    s = fw::CurrentAdSettings();
    EXPECT_FLOAT_EQ(s.fill, 1);
    EXPECT_FLOAT_EQ(s.rewardSeconds, 2);
    EXPECT_TRUE(fw::Log::Contains("not a JSON object"));
    fw::ResetAdOptions();
    fw::DataPaths::SetDataDir("");
}

TEST(Analytics, FileLinesAreValidJsonAndThePushTokenIsNeverWritten) {
    TempDir dir("analytics");
    fw::DataPaths::SetDataDir(dir.path.string());
    fw::Analytics::ClearRecords();
    fw::Log::Clear();
    fw::Analytics::LogEvent("LevelLoaded_07");
    // The quotes and the line break would split or break a line if written raw, and the byte \xff
    // is not valid UTF-8, which nlohmann::json refuses to dump by default.
    fw::Analytics::LogEvent("odd \"name\"\n", {{"text", "bad \xff utf8"}, {"n", 3}, {"v", 0.5}});
    fw::Analytics::SetUserProperty("LevelLoaded", "lvl_07");
    fw::Attribution::TrackEvent("lvlten");
    fw::Attribution::SetPushToken("PUSH-TOKEN-SECRET-42");
    EXPECT_TRUE(fw::Attribution::HasPushToken());

    std::ifstream in(dir.path / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> rows;
    while (std::getline(in, line)) {
        // With exceptions turned off, parse returns a discarded value for bad JSON, so the failure
        // message can show the line.
        auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        ASSERT_TRUE(j.contains("t") && j["t"].is_number()) << line;
        rows.push_back(j);
        EXPECT_EQ(line.find("PUSH-TOKEN"), std::string::npos);
    }
    // Two events, one property and one attribution event make four rows; setting the push token
    // adds none.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["type"], "event");
    EXPECT_EQ(rows[0]["name"], "LevelLoaded_07");
    EXPECT_TRUE(rows[0]["params"].empty());
    EXPECT_EQ(rows[1]["params"]["n"], 3);
    EXPECT_EQ(rows[2]["type"], "user_property");
    EXPECT_EQ(rows[2]["value"], "lvl_07");
    EXPECT_EQ(rows[3]["type"], "attribution");
    EXPECT_EQ(rows[3]["event"], "lvlten");
    for (auto& l : fw::Log::Lines()) EXPECT_EQ(l.find("PUSH-TOKEN"), std::string::npos) << l;
    fw::Attribution::Reset();
    fw::DataPaths::SetDataDir("");
}

}  // namespace

namespace {

TEST(ShareSheet, HeadlessOnlyLogsWindowHandsToTheInGameSheet) {
    fw::ShareSheet::Reset();
    int shown = 0;
    // The comparison adds 1 only for the expected title, so a presenter called with other content
    // would not be counted. It holds a reference to a local, so it must not be called once the
    // test has ended.
    fw::ShareSheet::SetPresenter([&](const fw::ShareContent& c) { shown += c.title == "Look!"; });
    fw::ShareContent c{"/tmp/x.png", "Subject", "Text", "Look!"};
    fw::ServiceHost::SetHeadless(true);
    fw::Log::Clear();
    fw::ShareSheet::Share(c);
    EXPECT_TRUE(fw::Log::Contains("Share: Look!"));
    EXPECT_EQ(shown, 0);
    fw::ServiceHost::SetHeadless(false);
    fw::ShareSheet::Share(c);
    EXPECT_EQ(shown, 1);
    // Both shares count, although only the second reached the presenter.
    EXPECT_EQ(fw::ShareSheet::ShareCount(), 2);
    EXPECT_EQ(fw::ShareSheet::LastShare().filePath, "/tmp/x.png");
    fw::ShareSheet::Reset();
    fw::ServiceHost::ResetHeadless();
    EXPECT_TRUE(fw::ServiceHost::Headless());  // no window renderer in the tests
}

}  // namespace
