// Playing videos into a screen: the picture of the right colour at a known time, looping,
// the same picture for the same time however the clock got there, damage skipped up to the
// next key frame, every bad file refused with a warning and the stand-in, the memory limit,
// and a hidden screen ending the decoding thread. The videos are made by tests/services/VideoFiles.h.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/services/VideoPlayer.h"
#include "platform/services/VideoScreen.h"
#include "platform/services/video/DecodedVideo.h"
#include "tests/render/PixelProbe.h"
#include "tests/services/VideoFiles.h"
#include "tests/ui/UiFixture.h"

namespace {

using pixeltest::At;
using pixeltest::Near;

const fw::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
constexpr int kColourTol = 12;  // the round trip through 4:2:0 video

// A screen that counts its stand-in frames.
class ProbeScreen : public fw::VideoScreen {
public:
    int standIns = 0;

protected:
    void DrawStandIn(fw::DrawContext&, const fw::PixelBox&, fw::VideoPlayer*) override { ++standIns; }
};

class VideoPlaying : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = new fw::Renderer();
        ASSERT_TRUE(renderer->Init(360, 640, true, "video test"));
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        const auto& v = videotest::Videos();
        ASSERT_TRUE(v.ok) << v.error;
        fw::Log::Clear();
        fw::VideoPlayer::SetDecodeMode(fw::VideoDecodeMode::Auto);
        // A 160 x 200 screen in the middle of a 720 x 1280 canvas drawn at half size.
        canvas = scene.Load(uitest::CanvasJson(R"({"name": "Screen", "rect": {"size": [160, 200]}})"));
        ASSERT_TRUE(canvas);
        screen = canvas->Find("Screen")->AddComponent<ProbeScreen>();
        screen->texture = "TV";
        player = scene.engine.CreateNode("Player")->AddComponent<fw::VideoPlayer>();
        player->targetTexture = "TV";
    }
    void TearDown() override { fw::VideoPlayer::SetDecodeMode(fw::VideoDecodeMode::Auto); }

    void Play(const std::filesystem::path& file) {
        player->url = file.string();
        ASSERT_TRUE(player->Play());
    }
    // Frames of dt seconds until the clock moved by seconds, each drawn.
    void Run(double seconds, double dt = 1 / 60.0) {
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) {
            scene.engine.Tick(static_cast<float>(dt));
            Draw();
        }
    }
    void Draw() {
        fw::SceneRenderer sr(*renderer);
        sr.RenderFrame(scene.engine.Root());
    }
    // The drawn pixel at the middle of the screen.
    pixeltest::Px Middle() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadScreenRGB24(px, w, h));
        return At(px, w, w / 2, h / 2);
    }
    // Play time of the picture shown (the player's picture, read without advancing).
    double ShownTime() {
        const fw::VideoFrame* f = player->FrameDue(true);
        return f ? f->time : -1;
    }

    static inline fw::Renderer* renderer = nullptr;
    uitest::UiScene scene;
    fw::Node* canvas = nullptr;
    ProbeScreen* screen = nullptr;
    fw::VideoPlayer* player = nullptr;
};

TEST_F(VideoPlaying, ShowsTheColourDueAtTheClockAndLoopsAtTheVideosLength) {
    ASSERT_TRUE(fw::VideoPlayer::HasDecoder());
    Play(videotest::Videos().colours);
    Run(0.5);
    EXPECT_TRUE(screen->ShowedPicture());
    EXPECT_TRUE(Near(Middle(), kRed, kColourTol));
    EXPECT_NEAR(player->Length(), 2.0, 1e-6);
    EXPECT_EQ(player->VideoWidth(), 160);
    Run(1.0);
    EXPECT_TRUE(Near(Middle(), kBlue, kColourTol));
    EXPECT_EQ(player->LoopCount(), 0);
    Run(1.0);  // 2.5 s: the second loop's red second
    EXPECT_EQ(player->LoopCount(), 1);
    EXPECT_NEAR(player->time(), 0.5, 0.02);
    EXPECT_TRUE(Near(Middle(), kRed, kColourTol));
    Run(1.0);
    EXPECT_TRUE(Near(Middle(), kBlue, kColourTol));
    EXPECT_EQ(screen->standIns, 0);
    EXPECT_FALSE(fw::Log::Contains("Video:")) << "a good file plays without a warning";
}

TEST_F(VideoPlaying, TheSameTimeGivesTheSamePictureWhateverTheSteps) {
    // 0.91 s reached in steps of 0.01 s, of 0.07 s, and in one step: picture 27 (0.9 s) each time.
    std::vector<std::vector<uint8_t>> pictures;
    for (double dt : {0.01, 0.07, 0.91}) {
        Play(videotest::Videos().pattern);
        Run(0.91, dt);
        const fw::VideoFrame* f = player->FrameDue(true);
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->time, 0.9, 1e-6) << "steps of " << dt;
        pictures.push_back(f->rgba);
        player->Stop();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[0], pictures[2]);
    // Another time shows another picture of the moving pattern.
    Play(videotest::Videos().pattern);
    Run(0.5);
    EXPECT_NE(player->FrameDue(true)->rgba, pictures[0]);
}

TEST_F(VideoPlaying, DamagedPicturesAreSkippedUpToTheNextKeyFrame) {
    const auto& v = videotest::Videos();
    Play(v.damaged);
    const double frame = 1 / 30.0;
    // Between the damaged picture and the next key frame the last good picture stays.
    Run(v.keyAfterDamage - frame * 0.5, frame / 2);
    EXPECT_NEAR(ShownTime(), v.damagedAt - frame, 1e-3);
    EXPECT_TRUE(fw::Log::Contains("damaged picture data")) << "the damage is noted once";
    EXPECT_TRUE(Near(Middle(), kRed, kColourTol));
    // From the key frame on it plays again.
    Run(frame, frame / 2);
    EXPECT_NEAR(ShownTime(), v.keyAfterDamage, 1e-3);
    Run(1.0);
    EXPECT_TRUE(Near(Middle(), kBlue, kColourTol));
    EXPECT_EQ(screen->standIns, 0);
}

TEST_F(VideoPlaying, EveryBadFileGivesAWarningAndTheStandIn) {
    ASSERT_TRUE(videotest::BadVideos().ok) << videotest::BadVideos().error;
    for (auto mode : {fw::VideoDecodeMode::Inline, fw::VideoDecodeMode::Worker}) {
        fw::VideoPlayer::SetDecodeMode(mode);
        for (const auto& bad : videotest::BadVideos().files) {
            SCOPED_TRACE(bad.name);
            fw::Log::Clear();
            screen->standIns = 0;
            Play(bad.path);
            Run(0.1);
            EXPECT_TRUE(fw::Log::Contains("Video: cannot play " + bad.path.string() + ": "));
            EXPECT_TRUE(fw::Log::Contains(bad.reason)) << (fw::Log::Lines().empty() ? "" : fw::Log::Lines().back());
            EXPECT_EQ(fw::Log::Lines().size(), 1u) << "one warning, not one a frame";
            EXPECT_FALSE(screen->ShowedPicture());
            EXPECT_EQ(screen->standIns, 6);
            EXPECT_FALSE(player->IsDecoding());
            EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 0);
            EXPECT_TRUE(player->IsPlaying()) << "the clock runs on for the stand-in frame";
            player->Stop();
        }
    }
}

TEST(VideoLimits, PicturesShrinkToTheMemoryLimitAndADecoderBeyondItIsRefused) {
    const auto& v = videotest::Videos();
    ASSERT_TRUE(v.ok) << v.error;
    std::string why;
    fw::VideoLimits limits;
    // The 160 x 200 decoder holds about 0.8 MB: a 1 MB limit leaves little for the ring.
    limits.maxFrameBytes = 1u << 20;
    fw::DecodedVideo video(fw::MakeVideoDecoder(), fw::VideoDecoding::Inline);
    ASSERT_TRUE(video.Open(v.colours.string(), limits, why)) << why;
    const fw::VideoFrame* f = video.FrameDue(0);
    ASSERT_TRUE(f);
    EXPECT_LT(f->w, 160);
    EXPECT_LE(2.0 * f->w * f->h * 4 + static_cast<double>(video.Info().decoderBytes), limits.maxFrameBytes);
    limits.maxFrameBytes = 512u << 10;
    EXPECT_FALSE(video.Open(v.colours.string(), limits, why));
    EXPECT_NE(why.find("decoding needs 0.8 MB of pictures, more than 0.5 MB"), std::string::npos) << why;
}

TEST_F(VideoPlaying, OnTheWorkerThreadThePictureFollowsTheClockAndHidingEndsTheThread) {
    fw::VideoPlayer::SetDecodeMode(fw::VideoDecodeMode::Worker);
    Play(videotest::Videos().colours);
    Run(1.5);
    // The worker decodes on its own; frames drawn meanwhile never wait for it.
    for (int i = 0; i < 200 && ShownTime() < 1.45; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Draw();
    }
    Draw();
    EXPECT_TRUE(screen->ShowedPicture());
    EXPECT_TRUE(Near(Middle(), kBlue, kColourTol));
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 1);
    EXPECT_LT(player->NextPictureIn(), 1 / 30.0 + 1e-6);

    // Hidden: the screen stops watching and the thread is gone at once.
    canvas->Find("Screen")->SetActive(false);
    EXPECT_FALSE(player->IsDecoding());
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 0);
    EXPECT_EQ(player->NextPictureIn(), std::numeric_limits<double>::infinity());
    Run(0.2);
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 0);
    // Shown again: it opens where the clock is.
    canvas->Find("Screen")->SetActive(true);
    Run(0.1);
    EXPECT_TRUE(player->IsDecoding());
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 1);
    player->Stop();
    EXPECT_EQ(fw::DecodedVideo::LiveWorkers(), 0);
}

}  // namespace
