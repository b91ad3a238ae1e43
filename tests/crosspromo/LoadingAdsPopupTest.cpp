// The rewarded-video wait popup: nothing while a video is available, a check a second while
// waiting, closing 0.25 s after a video appears, the no-video view after four checks.
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "services/LoadingAdsPopup.h"

namespace {

class WaitPopup : public ::testing::Test {
protected:
    void SetUp() override {
        fw::Node* proto = fw::Resources::Load("crosspromo/LoadingAdsPopup");
        ASSERT_TRUE(proto);
        fw::Node* root = fw::Resources::Instantiate(proto, engine.CreateNode("Canvas"));
        popup = root->GetComponent<game::LoadingAdsPopup>();
        ASSERT_TRUE(popup);
        popup->isVideoAvailable = [this] {
            ++asked;
            return availableFromCheck > 0 && asked >= availableFromCheck;
        };
        engine.Tick(1 / 60.f);
    }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) engine.Tick(1 / 60.f);
    }

    fw::Engine engine;
    game::LoadingAdsPopup* popup = nullptr;
    int asked = 0;
    int availableFromCheck = 0;  // the n-th question answers "available" (0: never)
    int raised = 0;
};

TEST_F(WaitPopup, WithAVideoAvailableNothingShowsAndNoCheckStarts) {
    availableFromCheck = 1;
    popup->OnOpen([this] { ++raised; });
    EXPECT_FALSE(popup->node()->ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
    Seconds(5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(WaitPopup, AVideoAtTheThirdCheckClosesAQuarterSecondLaterAndRunsTheActionOnce) {
    availableFromCheck = 4;  // OnOpen asks once, then checks 1, 2 and 3
    popup->OnOpen([this] { ++raised; });
    EXPECT_TRUE(popup->node()->ActiveSelf());
    EXPECT_TRUE(popup->Loadding->ActiveSelf());
    EXPECT_FALSE(popup->Novideo->ActiveSelf());
    EXPECT_EQ(popup->CheckCount(), 1);  // the first check runs at once
    Seconds(1.02f);
    EXPECT_EQ(popup->CheckCount(), 2);
    EXPECT_EQ(raised, 0);
    Seconds(1.0f);
    EXPECT_EQ(popup->CheckCount(), 3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(popup->node()->ActiveSelf());  // closing
    Seconds(0.2f);
    EXPECT_TRUE(popup->node()->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(popup->node()->ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
    Seconds(5);
    EXPECT_EQ(popup->CheckCount(), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(WaitPopup, WithNoVideoTheNoVideoViewShowsAtTheFifthCheckAndChecksStop) {
    popup->OnOpen([this] { ++raised; });
    Seconds(3.9f);
    EXPECT_TRUE(popup->Loadding->ActiveSelf());
    EXPECT_EQ(popup->CheckCount(), 4);
    Seconds(0.2f);  // 4 s after opening
    EXPECT_EQ(popup->CheckCount(), 5);
    EXPECT_FALSE(popup->Loadding->ActiveSelf());
    EXPECT_TRUE(popup->Novideo->ActiveSelf());
    const int questions = asked;
    Seconds(5);
    EXPECT_EQ(asked, questions);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(popup->node()->ActiveSelf());  // until its screen hides it, or OK closes it
    popup->OnClose();
    Seconds(0.3f);
    EXPECT_FALSE(popup->node()->ActiveSelf());
}

}  // namespace
