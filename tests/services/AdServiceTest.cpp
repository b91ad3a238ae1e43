// Ad service: interstitial pacing, subscription order, the rewarded video's two hops to the
// main thread, impressions and the single instance.
#include "tests/services/ServiceTestUtil.h"

#include "platform/services/Social.h"

using svctest::ServiceScene;

namespace {

struct PacingCase {
    const char* name;
    float timerad;
    // What happened before the request: "launch" (reference 0), "closed@T" (interstitial
    // closed at T), "shown@T" (rewarded shown at T), "rewarded@T" (reward granted at T),
    // "off" (settimeshowad(-1)).
    const char* before;
    double at;       // request time
    bool ready;      // an interstitial is loaded
    int shows, loads;
};

class Pacing : public ServiceScene, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(Pacing, InterstitialWaitsForTheIntervalThenShowsOrLoads) {
    const PacingCase& c = GetParam();
    game::GlobalVariable::timerad = c.timerad;
    std::string before = c.before;
    double t = before.find('@') == std::string::npos ? 0 : std::stod(before.substr(before.find('@') + 1));
    fw::Time::time = t;
    if (before.rfind("closed", 0) == 0) {
        sdk.interstitialAdClosed.Raise();
        ads->Update();
    } else if (before.rfind("shown", 0) == 0) {
        ads->ShowAd(std::make_shared<game::AdEvent>());
        ads->Update();
    } else if (before.rfind("rewarded", 0) == 0) {
        ads->ShowAd(std::make_shared<game::AdEvent>());
        ads->Update();
        fw::Time::time = t + 4;  // the reward comes at the end of the video
        t += 4;
        sdk.rewardedVideoAdRewarded.Raise(fw::AdPlacement{});
        ads->Update();
    } else if (before == "off") {
        ads->settimeshowad(-1);
    }
    sdk.calls.clear();
    sdk.ready = c.ready;
    RequestInterstitialAt(c.at);
    EXPECT_EQ(sdk.Count("ShowInterstitial"), c.shows) << c.name;
    EXPECT_EQ(sdk.Count("LoadInterstitial"), c.loads) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    AdService, Pacing,
    ::testing::Values(
        PacingCase{"ten seconds after launch", 15, "launch", 10, true, 0, 0},
        PacingCase{"exactly timerad after launch", 15, "launch", 15, true, 1, 0},
        PacingCase{"closed, just too soon", 15, "closed@20", 34.5, true, 0, 0},
        PacingCase{"closed, interval over, ready", 15, "closed@20", 35, true, 1, 0},
        PacingCase{"closed, interval over, none ready", 15, "closed@20", 40, false, 0, 1},
        PacingCase{"right after a rewarded show", 15, "shown@30", 40, true, 0, 0},
        PacingCase{"right after a reward", 15, "rewarded@50", 62, true, 0, 0},
        PacingCase{"reward restarts the interval", 15, "rewarded@50", 69, true, 1, 0},
        PacingCase{"timerad zero", 0, "launch", 0.5, true, 1, 0},
        PacingCase{"pacing switched off", 15, "off", 1, true, 1, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(ServiceScene, AnInterstitialRequestRunsFromTheQueueNotAtOnce) {
    sdk.ready = true;
    sdk.calls.clear();
    fw::Time::time = 100;
    ads->ShowInterstitial();
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 0);
    EXPECT_EQ(ads->ExecuteOnMainThread.Count(), 1u);
    ads->Update();
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 1);
    // A dropped request is not retried when the load finishes.
    sdk.ready = false;
    sdk.calls.clear();
    ads->settimeshowad(-1);
    ads->ShowInterstitial();
    ads->Update();
    sdk.interstitialAdReady.Raise();
    Frames(3);
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 0);
}

TEST_F(ServiceScene, StartSubscribesInOrderAndLoadsInterstitialThenBanner) {
    // Recorded at Start: interstitial load, then the banner (adaptive, bottom).
    fw::Engine other;
    struct Probe : svctest::FakeMediation {
        size_t closedAtLoad = 9, bannerAtLoad = 9, bannerAtBanner = 9, impressionAtBanner = 9;
        void LoadInterstitial() override {
            closedAtLoad = interstitialAdClosed.Count();
            bannerAtLoad = bannerAdLoaded.Count();
            FakeMediation::LoadInterstitial();
        }
        void LoadBanner(fw::BannerSize s, fw::BannerPosition p) override {
            bannerAtBanner = bannerAdLoaded.Count();
            impressionAtBanner = impressionSuccess.Count();
            FakeMediation::LoadBanner(s, p);
        }
    } probe;
    // The ad service of this test's own scene is the first instance; a fresh engine gets a
    // fresh one (the old scene's nodes are not in it).
    game::ShowAds::mInstance = nullptr;
    auto* second = other.CreateNode("Ads2")->AddComponent<game::ShowAds>();
    other.Tick(1 / 60.f);
    ASSERT_EQ(second->Mediation(), &probe);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"LoadInterstitial", "LoadBanner"}));
    EXPECT_EQ(probe.closedAtLoad, 1u);
    EXPECT_EQ(probe.bannerAtLoad, 0u);
    EXPECT_EQ(probe.bannerAtBanner, 1u);
    EXPECT_EQ(probe.impressionAtBanner, 0u);
    EXPECT_EQ(probe.impressionSuccess.Count(), 1u);
    EXPECT_EQ(probe.rewardedVideoAdRewarded.Count(), 1u);
    // The social SDK was started by the first ad service; the second reports activation.
    EXPECT_EQ(fw::Social::ActivationCount(), 1);
}

TEST_F(ServiceScene, ClosedInterstitialResetsTheReferenceAndLoadsTheNext) {
    sdk.calls.clear();
    fw::Time::time = 42;
    sdk.interstitialAdClosed.Raise();
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 0);  // queued, not done on the network's thread
    ads->Update();
    EXPECT_FLOAT_EQ(ads->timecallshowinter, 42);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
}

TEST_F(ServiceScene, RewardRunsOnTheBridgeQueueOnlyWhenEarned) {
    int rewards = 0;
    bridge->ShowReward([&] { ++rewards; });
    Frames(1);
    ASSERT_EQ(sdk.Count("ShowRewardedVideo"), 1);

    // Failure or an early close: nothing, ever.
    sdk.rewardedVideoAdShowFailed.Raise(fw::AdError{1, "x"});
    sdk.rewardedVideoAdClosed.Raise();
    Frames(3);
    EXPECT_EQ(rewards, 0);

    // The player asks again; this time the reward comes through both queues.
    bridge->ShowReward([&] { ++rewards; });
    Frames(1);
    EXPECT_EQ(sdk.Count("ShowRewardedVideo"), 2);
    sdk.rewardedVideoAdRewarded.Raise(fw::AdPlacement{});
    EXPECT_EQ(rewards, 0);                          // the notification only queues
    EXPECT_EQ(ads->ExecuteOnMainThread.Count(), 1u);
    ads->Update();                                  // first hop: onto the bridge's queue
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(bridge->ExecuteOnMainThread.Count(), 1u);
    bridge->Update();                               // second hop: the caller's action
    EXPECT_EQ(rewards, 1);

    // Two notifications for one video raise the pending event twice.
    sdk.rewardedVideoAdRewarded.Raise(fw::AdPlacement{});
    sdk.rewardedVideoAdRewarded.Raise(fw::AdPlacement{});
    Frames(2);
    EXPECT_EQ(rewards, 3);
}

TEST_F(ServiceScene, ImpressionWithRevenueSendsAdImpression) {
    fw::ImpressionData d;
    d.adNetwork = "net";
    d.adUnit = "rewarded_video";
    d.placement = "DefaultRewardedVideo";
    sdk.impressionSuccess.Raise(d);  // no revenue: nothing
    d.revenue = 0.25;
    sdk.impressionSuccess.Raise(d);
    EXPECT_FALSE(fw::Analytics::HasEvent("ad_impression"));
    ads->Update();
    ASSERT_EQ(fw::Analytics::EventCount("ad_impression"), 1);
    auto rec = fw::Analytics::Records().back();
    std::vector<std::string> names;
    for (auto it = rec["params"].begin(); it != rec["params"].end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                               "ad_format", "value", "currency"}));
    EXPECT_EQ(rec["params"]["ad_platform"], "fake");
    EXPECT_EQ(rec["params"]["ad_source"], "net");
    EXPECT_EQ(rec["params"]["ad_unit_name"], "rewarded_video");
    EXPECT_EQ(rec["params"]["ad_format"], "DefaultRewardedVideo");
    EXPECT_DOUBLE_EQ(rec["params"]["value"].get<double>(), 0.25);
    EXPECT_EQ(rec["params"]["currency"], "USD");
}

TEST_F(ServiceScene, BannerPauseAndSocialAreHandedThrough) {
    sdk.calls.clear();
    bridge->ShowBanner();
    bridge->HideBanner();
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"DisplayBanner", "HideBanner", "Pause", "Resume"}));
    EXPECT_TRUE(fw::Log::Contains("Show banner"));
    EXPECT_TRUE(fw::Log::Contains("Hide banner"));
    EXPECT_TRUE(fw::Social::IsInitialized());
    fw::Social::SimulateHide(false);
    EXPECT_TRUE(fw::Log::Contains("Social: game hidden"));
}

TEST_F(ServiceScene, SecondServiceComponentsDestroyThemselves) {
    game::ShowAds* firstAds = ads;
    game::Bridge* firstBridge = bridge;
    fw::Node* adsCopy = engine.CreateNode("Ads2");
    adsCopy->AddComponent<game::ShowAds>();
    fw::Node* bridgeCopy = engine.CreateNode("Bridge2");
    bridgeCopy->AddComponent<game::Bridge>();
    EXPECT_TRUE(adsCopy->IsDestroyed());
    EXPECT_TRUE(bridgeCopy->IsDestroyed());
    Frames(1);
    EXPECT_EQ(game::ShowAds::Instance.get(), firstAds);
    EXPECT_EQ(game::Bridge::instance.get(), firstBridge);
    // The instance property finds the component when the field was never set.
    game::Bridge::mInstance = nullptr;
    EXPECT_EQ(game::Bridge::instance.get(), firstBridge);
    EXPECT_EQ(game::Bridge::mInstance.get(), firstBridge);
}

}  // namespace
