// The cross-promotion widget: one widget moving between the screens' containers, the pop-in
// with a random cached video, the name label, the stand-in frame and the link on a tap.
#include "tests/crosspromo/CrossPromoFixture.h"

#include "crosspromo/CrossAdsEvent.h"
#include "crosspromo/CrossAdsPrefab.h"
#include "crosspromo/VideoStandInFrame.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/services/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/services/video/DecodedVideo.h"
#include "platform/ui/RectTransform.h"
#include "tests/render/PixelProbe.h"
#include "tests/services/VideoFiles.h"

namespace {

using game::AdsInfor;
using game::CrossAdsEvent;
using game::TBcrossinstall;

// Three screens with one container each share a single widget. Home and SelectLevel have
// followActive off and are driven by ShowCrossAds and HideCrossAds; WinPopup starts inactive and
// its container follows the activity of its screen.
class CrossWidget : public crosstest::OnlineScene {
protected:
    // The screens are built first, then the cross-promotion component is added and given one frame
    // to spawn its widget. A failed ASSERT here keeps the test body from running, so the bodies
    // use these pointers without checking them.
    void SetUp() override {
        OnlineScene::SetUp();
        std::vector<std::string> errors;
        scene = fw::Resources::Build(R"({
          "name": "Screens",
          "components": [{"type": "Canvas"},
                         {"type": "CanvasScaler", "referenceResolution": [720, 1280]}],
          "children": [
            {"name": "Home", "children": [
              {"name": "crossAdsHome", "rect": {"size": [140, 140], "pos": [-250, -300]},
               "image": {"sprite": "shape:round"},
               "components": [{"type": "CrossAdsEvent", "container": "Home/crossAdsHome", "followActive": false}]},
              {"name": "Play", "rect": {"size": [300, 100]}}]},
            {"name": "SelectLevel", "children": [
              {"name": "crossAdsSelectLevel", "rect": {"size": [140, 140]},
               "components": [{"type": "CrossAdsEvent", "container": "SelectLevel/crossAdsSelectLevel", "followActive": false}]}]},
            {"name": "WinPopup", "active": false, "children": [
              {"name": "crossAdsWinPopup", "rect": {"size": [140, 140]},
               "components": [{"type": "CrossAdsEvent", "container": "WinPopup/crossAdsWinPopup"}]}]}
          ]})", "widget-test", &errors);
        // Build reports problems through the list, so the first error is shown when there is no
        // scene.
        ASSERT_TRUE(scene) << (errors.empty() ? "" : errors[0]);
        fw::Node* root = fw::Resources::Instantiate(scene.get(), nullptr);
        home = root->Find("Home/crossAdsHome")->GetComponent<CrossAdsEvent>();
        grid = root->Find("SelectLevel/crossAdsSelectLevel")->GetComponent<CrossAdsEvent>();
        win = root->Find("WinPopup/crossAdsWinPopup")->GetComponent<CrossAdsEvent>();
        cross = AddCross();
        Frames(1);
        ASSERT_TRUE(cross->crossAdsPrefab);
    }
    // Stores entry under index with a cache file, as a finished download leaves it.
    void Cached(int index, const AdsInfor& e) {
        // Record, file and total are written separately, and an entry needs all three to be
        // picked. The file's text is not a real video, which is enough for tests that do not look
        // at the picture.
        cross->AdsInfor_Save(e, index);
        crosstest::WriteFile(Cache(e.ID), "video bytes");
        // The total only grows: storing index 1 makes it 2, and storing index 0 again leaves it at
        // 2.
        fw::Prefs::Global().SetInt("CROSS_TOTAL", std::max(index + 1, cross->CrossAdsTotal()));
    }
    fw::Node* WidgetNode() const { return cross->crossAdsPrefab->node(); }
    // Seen: the widget is shown under an active screen with its screen grown and opaque.
    bool Visible() const {
        // The pop-in starts from scale 0 and alpha 0, so the small thresholds tell a widget that
        // is merely placed from one that can be seen.
        return WidgetNode()->ActiveInHierarchy() && cross->tv->ActiveInHierarchy() &&
               cross->tv->localScale.x > 0.01f && cross->tvcg->alpha > 0.01f;
    }
    // Time is rounded to whole frames of 1/60 s: 0.45 s gives 27 frames and 0.2 s gives 12.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // The instantiated screens are made from this prototype, which the fixture owns.
    std::shared_ptr<fw::Node> scene;
    CrossAdsEvent* home = nullptr;
    CrossAdsEvent* grid = nullptr;
    CrossAdsEvent* win = nullptr;  // follows its node's activity
    TBcrossinstall* cross = nullptr;
};

// Before a screen asks for it, the widget is hidden at several levels: its node, the video screen
// and the link button are inactive, and scale and alpha are 0. The player is already set to loop
// and can be found by its target name.
TEST_F(CrossWidget, SetUpSpawnsOneHiddenWidgetAndRegistersWithTheBridge) {
    EXPECT_TRUE(crosstest::LogHasLine("spawn crossAdsPrefab"));
    EXPECT_FALSE(WidgetNode()->ActiveSelf());
    EXPECT_FALSE(cross->tv->ActiveSelf());
    EXPECT_FALSE(cross->obcrossinstall->ActiveSelf());
    EXPECT_EQ(cross->tv->localScale.x, 0.f);
    EXPECT_EQ(cross->tvcg->alpha, 0.f);
    EXPECT_EQ(game::CrossAdsService::Current(), cross);
    ASSERT_TRUE(cross->videoPlayer);
    EXPECT_TRUE(cross->videoPlayer->isLooping);
    EXPECT_EQ(fw::VideoPlayer::ForTarget("CrossTVVertical"), cross->videoPlayer.get());
    // A second cross-promotion component removes itself.
    fw::Ref<TBcrossinstall> second = AddCross();
    // The duplicate goes away at the end of this frame; the Ref shows it by turning false, while
    // instance still points to the first component.
    Frames(1);
    EXPECT_FALSE(second) << "the second component's node is freed at the end of the frame";
    EXPECT_EQ(TBcrossinstall::instance.get(), cross);
}

TEST_F(CrossWidget, PopsInACachedVideoWithItsNameHalfASecondAfterTheScreenOpens) {
    Cached(0, AdsInfor(3, "v", "https://example.com/g3", "Tic"));
    home->ShowCrossAds();
    EXPECT_TRUE(crosstest::LogHasLine("ShowCrossAds"));
    EXPECT_EQ(WidgetNode()->Parent(), home->node());
    // Showing moves the container to the end of its parent's children. Home has two, so
    // crossAdsHome goes from index 0 to index 1, after Play.
    EXPECT_EQ(home->node()->SiblingIndex(), home->node()->Parent()->ChildCount() - 1);
    EXPECT_TRUE(WidgetNode()->ActiveSelf());
    EXPECT_FALSE(Visible());
    // At 0.45 s the half-second wait is still running. The next 0.5 s brings the total to 0.95 s,
    // by which time the pop-in has begun and finished, so scale and alpha are exactly 1.
    Seconds(0.45f);
    EXPECT_FALSE(Visible());
    Seconds(0.5f);
    EXPECT_TRUE(Visible());
    EXPECT_FLOAT_EQ(cross->tv->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(cross->tvcg->alpha, 1.f);
    EXPECT_TRUE(cross->obcrossinstall->ActiveSelf());
    EXPECT_EQ(cross->txtShowName->text, "Tic");
    EXPECT_EQ(cross->input.ID, 3);
    EXPECT_TRUE(cross->videoPlayer->IsPlaying());
    EXPECT_EQ(cross->videoPlayer->PlayingFile(), Cache(3).string());
    EXPECT_EQ(cross->videoPlayer->title, "Tic");
    // The bridge took the placeholder picture off the container and fitted its scale.
    Frames(1);
    EXPECT_EQ(home->node()->GetComponent<fw::Image>(), nullptr);
    EXPECT_FLOAT_EQ(home->node()->localScale.x, 1.f);
}

TEST_F(CrossWidget, TheOneWidgetMovesBetweenScreensAndHidesWithThem) {
    Cached(0, AdsInfor(3, "v", "g", "Tic"));
    home->ShowCrossAds();
    Seconds(1);
    home->HideCrossAds();
    EXPECT_TRUE(crosstest::LogHasLine("HideCrossAds"));
    EXPECT_FALSE(WidgetNode()->ActiveSelf());
    grid->ShowCrossAds();
    EXPECT_EQ(WidgetNode()->Parent(), grid->node());
    // The widget was the container's only child, so an empty container proves that it was moved
    // and not copied.
    EXPECT_EQ(home->node()->ChildCount(), 0);
    EXPECT_FALSE(Visible());  // reset to scale 0 until its own pop-in
    Seconds(1);
    EXPECT_TRUE(Visible());
    std::vector<game::CrossAdsPrefab*> widgets;
    // The search starts at the engine's root, so a second widget left under another screen would
    // be counted too.
    engine->Root()->GetComponentsInChildren(widgets);
    EXPECT_EQ(widgets.size(), 1u);
}

// A screen that only shows and hides its container gets the widget all the same.
TEST_F(CrossWidget, AContainerThatFollowsItsNodeShowsAndHidesWithTheScreen) {
    Cached(0, AdsInfor(3, "v", "g", "Tic"));
    home->ShowCrossAds();
    Seconds(1);
    // Only the popup's node is switched; the container notices the change and queues the move
    // itself, without a call to ShowCrossAds.
    win->node()->Parent()->SetActive(true);  // the popup opens
    EXPECT_EQ(WidgetNode()->Parent(), home->node());  // moved from the bridge's queue
    Frames(1);
    EXPECT_EQ(WidgetNode()->Parent(), win->node());
    Seconds(1);
    EXPECT_TRUE(Visible());
    win->node()->Parent()->SetActive(false);  // the popup closes
    Frames(1);
    EXPECT_FALSE(WidgetNode()->ActiveSelf());
    EXPECT_TRUE(crosstest::LogHasLine("HideCrossAds"));
    // Opened and closed again before the queue ran: nothing is placed.
    win->node()->Parent()->SetActive(true);
    win->node()->Parent()->SetActive(false);
    // The queue gets its chance to run here, so the widget staying hidden shows that the opening
    // was cancelled and not just late.
    Frames(2);
    EXPECT_FALSE(WidgetNode()->ActiveSelf());
}

TEST_F(CrossWidget, WithoutACachedVideoTheWidgetIsPlacedButNothingShows) {
    // A stored entry whose file is gone, and one that is not readable.
    cross->AdsInfor_Save(AdsInfor(9, "v", "g", "Gone"), 0);
    // "adsInfor1" is the record of index 1, and its text is JSON cut short. Together with entry 0,
    // which has no file, it leaves a total of 2 with nothing to play.
    fw::Prefs::Global().SetString("adsInfor1", "{");
    fw::Prefs::Global().SetInt("CROSS_TOTAL", 2);
    home->ShowCrossAds();
    Seconds(1.5f);
    // Placing the widget does not depend on a video: its node is active in the container, while
    // its screen stays at scale 0 and nothing plays.
    EXPECT_TRUE(WidgetNode()->ActiveSelf());
    EXPECT_FALSE(Visible());
    EXPECT_EQ(cross->tv->localScale.x, 0.f);
    EXPECT_FALSE(cross->videoPlayer->IsPlaying());
}

TEST_F(CrossWidget, AScreenClosedWithinHalfASecondLeavesNothingVisible) {
    Cached(0, AdsInfor(3, "v", "g", "Tic"));
    home->ShowCrossAds();
    Seconds(0.2f);
    home->HideCrossAds();
    // This second runs past the moment when the pop-in would have begun, so a delayed step that
    // outlived the hiding would show up here.
    Seconds(1);
    EXPECT_FALSE(WidgetNode()->ActiveInHierarchy());
    EXPECT_FALSE(Visible());
    // The next showing starts from an invisible screen again.
    grid->ShowCrossAds();
    EXPECT_EQ(cross->tv->localScale.x, 0.f);
    EXPECT_EQ(cross->tvcg->alpha, 0.f);
}

TEST_F(CrossWidget, RepeatedOpeningsShowEachCachedEntryAtRandom) {
    Cached(0, AdsInfor(3, "v", "g", "Three"));
    Cached(1, AdsInfor(8, "v", "g", "Eight"));
    std::map<int, int> shown;
    for (int i = 0; i < 40; ++i) {
        home->ShowCrossAds();
        // The entry is chosen inside ShowCrossAds, so it can be read at once, without a frame in
        // between.
        ++shown[cross->input.ID];
        home->HideCrossAds();
    }
    // The size is checked before the counts, because reading shown[3] or shown[8] would itself add
    // a missing key. Even odds give about 20 each in 40 openings, so more than 5 is a loose bound
    // that chance will hardly miss.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[3], 5);
    EXPECT_GT(shown[8], 5);
}

TEST_F(CrossWidget, OneTapOpensTheLinkOnceHoweverOftenTheWidgetWasShown) {
    Cached(0, AdsInfor(3, "v", "https://example.com/store/three", "Three"));
    // The widget goes back and forth between two containers ten times without being hidden. If
    // each showing added another tap handler, a single tap would open the link up to ten times.
    for (int i = 0; i < 10; ++i) {
        (i % 2 ? grid : home)->ShowCrossAds();
        Seconds(0.6f);
    }
    fw::Log::Clear();
    ASSERT_TRUE(cross->obcrossinstall->GetComponent<fw::Button>()->Click());
    int opened = 0;
    // Each log line with the link adds one, so the sum counts openings, where a plain search would
    // only tell that there was at least one.
    for (const auto& l : fw::Log::Lines()) opened += l.find("Open link: https://example.com/store/three") != std::string::npos;
    EXPECT_EQ(opened, 1);
}

TEST_F(CrossWidget, OnlyWebAndStoreLinksOpenAndNoNetworkSaysSo) {
    // Web addresses and the two store schemes open. Other schemes, a link with a space in it and
    // an empty link are refused, and the refusal is logged.
    struct Case {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://example.com/g", true},
        {"http://example.com/g", true},
        {"market://details?id=com.example.game", true},
        {"itms-apps://apps.example.com/app/id1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        fw::Log::Clear();
        // The current entry is set directly, so no stored record, cache file or showing is needed
        // to try a link.
        cross->input = AdsInfor(1, "v", c.link, "N");
        cross->LoadLinkGame();
        EXPECT_EQ(fw::Log::Contains(std::string("Open link: ") + c.link), c.opens) << c.link;
        EXPECT_EQ(fw::Log::Contains("Refused to open link"), !c.opens) << c.link;
    }
    game::OnlineServices::SetReachable(false);
    fw::Log::Clear();
    // This link opened in the table above, so here only the missing network can hold it back; the
    // player is told through the name label.
    cross->input = AdsInfor(1, "v", "https://example.com/g", "N");
    cross->LoadLinkGame();
    EXPECT_FALSE(fw::Log::Contains("Open link"));
    EXPECT_EQ(cross->txtShowName->text, "Connect Internet!");
}

TEST_F(CrossWidget, TheScreenPlaysTheCachedVideoAtTheGameClockAndStopsWhenHidden) {
    const auto& v = videotest::Videos();
    ASSERT_TRUE(v.ok) << v.error;
    Cached(0, AdsInfor(3, "v", "g", "Tic"));
    // Cached has already written its dummy text to this path, so the copy must be allowed to
    // overwrite, and it has to come after Cached.
    std::filesystem::copy_file(v.colours, Cache(3), std::filesystem::copy_options::overwrite_existing);
    // The last argument 0 keeps a video driver that the environment has already chosen. It must be
    // set before the renderer starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    fw::Renderer renderer;
    ASSERT_TRUE(renderer.Init(720, 1280, true, "widget test"));
    fw::SceneRenderer sr(renderer);
    // Each tick is followed by a drawn frame, so the picture read back belongs to the current game
    // clock, however long decoding takes in real time.
    auto frames = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            engine->Tick(1 / 60.f);
            sr.RenderFrame(engine->Root());
        }
    };
    // The middle of the widget's screen: the container's place, 14 units above its middle.
    auto middle = [&] {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer.ReadScreenRGB24(px, w, h));
        // The canvas centre is pixel (360, 640). The container lies at (-250, -300) with y
        // pointing up, while pixel rows count downwards, so the point read is (110, 926).
        return pixeltest::At(px, w, 360 - 250, 640 + 300 - 14);
    };
    const fw::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto* screen = WidgetNode()->Find("Frame/tv/Screen")->GetComponent<game::VideoStandInFrame>();
    ASSERT_TRUE(screen);

    home->ShowCrossAds();
    frames(1.0f);  // popped in half a second ago: 0.5 s into the video's red second
    EXPECT_NEAR(cross->videoPlayer->time(), 0.5, 0.02);
    EXPECT_TRUE(screen->ShowedPicture());
    EXPECT_TRUE(pixeltest::Near(middle(), red, 12));
    // The pop-in took the first half second, so 2 s after opening the video stands at 1.5 s, in
    // its blue second. At 3 s it has run 2.5 s, which is 0.5 s into the second round and red
    // again.
    frames(1.0f);
    EXPECT_TRUE(pixeltest::Near(middle(), blue, 12));
    frames(1.0f);  // the video is 2 s long: round again
    EXPECT_EQ(cross->videoPlayer->LoopCount(), 1);
    EXPECT_TRUE(pixeltest::Near(middle(), red, 12));
    EXPECT_FALSE(fw::Log::Contains("Video:"));

    home->HideCrossAds();
    // Hiding must end the decoding as well as the picture: no worker may be left once the widget
    // is gone.
    EXPECT_FALSE(cross->videoPlayer->IsDecoding());
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 0);
    StopEngine();  // the screen's texture goes before the renderer
}

TEST_F(CrossWidget, ContainerScaleFollowsTheReferenceResolution) {
    // The second resolution is the first turned on its side and 1.5 times as large: 1080 / 720 and
    // 1920 / 1280 both give 1.5.
    EXPECT_FLOAT_EQ(game::Bridge::CrossAdsScale({720, 1280}), 1.f);
    EXPECT_FLOAT_EQ(game::Bridge::CrossAdsScale({1920, 1080}), 1.5f);
}

TEST(VideoStandIn, PlayIndicatorMovesAndTheClockLoops) {
    // The indicator travels and pulses over a loop and is back where it started at its end.
    auto a = game::VideoStandInFrame::IndicatorAt(0), b = game::VideoStandInFrame::IndicatorAt(0.25f),
         c = game::VideoStandInFrame::IndicatorAt(0.5f), d = game::VideoStandInFrame::IndicatorAt(1);
    EXPECT_LT(a.x, b.x);
    EXPECT_LT(b.x, c.x);
    EXPECT_NEAR(a.x, d.x, 1e-5f);
    EXPECT_NEAR(a.scale, d.scale, 1e-5f);

    fw::Engine engine;
    auto* player = engine.CreateNode("Player")->AddComponent<fw::VideoPlayer>();
    player->url = "/no/such/file.mp4";
    EXPECT_FALSE(player->Play());
    player->url = "/etc/hostname";
    player->standInLength = 1;
    ASSERT_TRUE(player->Play());
    // 90 frames are 1.5 s, which makes one full round and half of the next.
    for (int i = 0; i < 90; ++i) engine.Tick(1 / 60.f);
    EXPECT_EQ(player->LoopCount(), 1);
    EXPECT_NEAR(player->time(), 0.5, 0.05);
    player->Pause();
    engine.Tick(1 / 60.f);
    EXPECT_NEAR(player->time(), 0.5, 0.05);
    // Without looping, another 60 frames carry the clock to the end of the 1 s round, and the
    // player stops there by itself.
    player->isLooping = false;
    player->Play();
    for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.f);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
