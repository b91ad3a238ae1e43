// Service bridge: position flags, level labels, level-load and hint analytics, the level-10
// attribution event, cross-promotion placement and the main-thread queue.
#include "tests/services/ServiceTestUtil.h"

#include "services/LevelLabel.h"
#include "services/MainThreadQueue.h"

using svctest::ServiceScene;

namespace {

using game::InterstitialPosition;

TEST_F(ServiceScene, PositionFlagsDecideWhichPlacesAskAndEveryPlaceIsLogged) {
    // asksByDefault is what the bridge does before the test touches its flags; the second loop
    // works out its own expectation from the changed flags.
    struct Case {
        InterstitialPosition pos;
        const char* name;
        bool asksByDefault;
    } cases[] = {
        {InterstitialPosition::LoadLevel, "LoadLevel", false},
        {InterstitialPosition::NextButtonClick, "NextButtonClick", true},
        {InterstitialPosition::ShowWinPopup, "ShowWinPopup", false},
        {InterstitialPosition::BackButtonClick, "BackButtonClick", true},
        {InterstitialPosition::BackToMainMenu, "BackToMainMenu", false},
    };
    // No frame runs in these loops, so requests stay in the ad service's queue and can be counted.
    // Clearing it for each case limits the count to 0 or 1.
    for (const Case& c : cases) {
        fw::Log::Clear();
        ads->ExecuteOnMainThread.Clear();
        bridge->ShowInterstitial(c.pos);
        EXPECT_EQ(ads->ExecuteOnMainThread.Count(), c.asksByDefault ? 1u : 0u) << c.name;
        EXPECT_TRUE(fw::Log::Contains(c.name)) << c.name;
    }
    // The scene's values win; BackToMainMenu never asks whatever the flags.
    bridge->inadsloadlevel = bridge->inadswinpopup = true;
    // The flags are now the reverse of their defaults, so each of the four places with a flag must
    // change its answer, while BackToMainMenu stays at 0.
    bridge->inadsnextbuttonclick = bridge->inadsbackbuttonclick = false;
    for (const Case& c : cases) {
        ads->ExecuteOnMainThread.Clear();
        bridge->ShowInterstitial(c.pos);
        bool wanted = c.pos == InterstitialPosition::LoadLevel || c.pos == InterstitialPosition::ShowWinPopup;
        EXPECT_EQ(ads->ExecuteOnMainThread.Count(), wanted ? 1u : 0u) << c.name;
    }
    fw::Log::Clear();
    // A value outside the enum's names must still be logged, as its number. The log was cleared
    // just before, so the 9 can only come from this call.
    bridge->ShowInterstitial(static_cast<InterstitialPosition>(9));
    EXPECT_TRUE(fw::Log::Contains("9"));
}

// Labels are padded to at least two digits and never cut: 9 gives "09", 10 stays "10" and 123
// stays "123".
TEST(LevelLabel, LeadingZeroBelowTen) {
    struct { int lv; const char* label; } cases[] = {{1, "01"}, {7, "07"}, {9, "09"}, {10, "10"},
                                                    {99, "99"}, {123, "123"}, {300, "300"}};
    for (auto& c : cases) EXPECT_EQ(game::LevelLabel(c.lv), c.label) << c.lv;
}

TEST_F(ServiceScene, LevelLoadSendsEventAndPropertyFromTheQueueAndLogsAtOnce) {
    bridge->SendEventLoadLevel(7);
    EXPECT_TRUE(fw::Log::Contains("Load 07"));
    EXPECT_FALSE(fw::Analytics::HasEvent("LevelLoaded_07"));  // not before the queue runs
    Frames(1);
    EXPECT_EQ(fw::Analytics::EventCount("LevelLoaded_07"), 1);
    EXPECT_EQ(fw::Analytics::UserProperty("LevelLoaded"), "lvl_07");
    // Level 7 must leave the attribution count at 0, which also gives the later count of 2 a known
    // start.
    EXPECT_EQ(fw::Attribution::EventCount(game::Bridge::Level10TokenDefault), 0);

    // Level 10 sends the attribution event every time it loads.
    bridge->SendEventLoadLevel(10);
    // Both calls wait in the queue and run in the same frame. Events add up to 2, while the user
    // property just holds the last value.
    bridge->SendEventLoadLevel(10);
    Frames(1);
    EXPECT_EQ(fw::Analytics::EventCount("LevelLoaded_10"), 2);
    EXPECT_EQ(fw::Analytics::UserProperty("LevelLoaded"), "lvl_10");
    EXPECT_EQ(fw::Attribution::EventCount(game::Bridge::Level10TokenDefault), 2);
}

TEST_F(ServiceScene, HintAndCompleteEvents) {
    // The event name and the property use different forms for the same level, "HintLevel_123" and
    // "lv123"; the level-load property above has the prefix "lvl_" instead.
    bridge->SendEventWatchHintLevel(123);
    EXPECT_TRUE(fw::Log::Contains("Watch Hint 123"));
    Frames(1);
    EXPECT_TRUE(fw::Analytics::HasEvent("HintLevel_123"));
    EXPECT_EQ(fw::Analytics::UserProperty("HintLevel"), "lv123");

    // The hint records must go first, because the check below expects no record at all: completing
    // a level is logged but sends no analytics.
    fw::Analytics::ClearRecords();
    bridge->SendEventCompleteLevel(5);
    Frames(1);
    EXPECT_TRUE(fw::Log::Contains("Complete 05"));
    EXPECT_TRUE(fw::Analytics::Records().empty());
}

TEST_F(ServiceScene, NoArgumentInterstitialAndLinks) {
    fw::Log::Clear();
    ads->ExecuteOnMainThread.Clear();
    bridge->ShowInterstitial();
    EXPECT_TRUE(fw::Log::Contains("ShowInterstitial"));
    EXPECT_EQ(ads->ExecuteOnMainThread.Count(), 1u);
    EXPECT_TRUE(bridge->isAvailableVideoAds());
    // Links go to the configured placeholders, only logged in headless runs.
    fw::ServiceHost::SetHeadless(true);
    bridge->OpenRate();
    bridge->MoreGame();
    bridge->OpenVideoChannel();
    // The headless switch is static and would carry over into later tests.
    fw::ServiceHost::ResetHeadless();
    EXPECT_TRUE(fw::Log::Contains(game::Bridge::RateUrlDefault));
    EXPECT_TRUE(fw::Log::Contains(game::Bridge::MoreGameUrlDefault));
    EXPECT_TRUE(fw::Log::Contains(game::Bridge::VideoChannelUrlDefault));
}

// All three sizes have the same 9:16 shape, upright or turned, so both sides give the same ratio:
// 1080 / 720 = 1920 / 1280 = 1.5. Turning the screen must not change the scale.
TEST(Bridge, CrossAdsScaleFollowsTheReferenceResolution) {
    EXPECT_FLOAT_EQ(game::Bridge::CrossAdsScale({720, 1280}), 1.0f);
    EXPECT_FLOAT_EQ(game::Bridge::CrossAdsScale({1920, 1080}), 1.5f);
    EXPECT_FLOAT_EQ(game::Bridge::CrossAdsScale({1080, 1920}), 1.5f);
}

// Two actions are waiting when the drain begins. The first one queues a third, which lands behind
// the second, so the order is 1, 2, 3. Drain() returns 3, the number of actions run, not the 2
// that were counted beforehand.
TEST(MainThreadQueue, DrainsOldestFirstIncludingActionsQueuedMeanwhile) {
    game::MainThreadQueue q;
    std::vector<int> order;
    q.Enqueue([&] {
        order.push_back(1);
        q.Enqueue([&] { order.push_back(3); });
    });
    q.Enqueue([&] { order.push_back(2); });
    q.Enqueue(nullptr);  // dropped
    EXPECT_EQ(q.Count(), 2u);
    EXPECT_EQ(q.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.Count(), 0u);
}

}  // namespace
