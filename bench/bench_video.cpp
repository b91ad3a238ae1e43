// Cross-promotion video: opening a cached video and showing its first picture (at most
// 20 ms), one frame of the widget's screen on the main thread while the video plays (at most
// 0.2 ms), and the decoding thread's share of a core at 30 pictures a second of a 320 x 400
// video (at most 10%). The video is made with the ffmpeg tool when the benchmark starts: 4 s
// of a moving test pattern, encoded as a promoted game's trailer would be (x264 defaults).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/services/VideoPlayer.h"
#include "platform/services/VideoScreen.h"
#include "platform/services/video/DecodedVideo.h"
#include "platform/ui/DrawContext.h"
#include "tests/services/VideoFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The widget's screen at the window's usual scale: 160 x 200 canvas units, 1.4 pixels each.
constexpr float kScale = 1.4f;
constexpr int kScreenW = 224, kScreenH = 280;

const std::string& Trailer() {
    static const std::string path = [] {
        const auto& dir = videotest::VideoDir();
        const auto file = dir / "trailer.mp4";
        if (dir.empty() || !videotest::Ffmpeg(file, {"-f", "lavfi", "-i", "testsrc2=s=320x400:r=30:d=4", "-c:v",
                                                     "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart"}))
            return std::string();
        return file.string();
    }();
    return path;
}

fw::Renderer& Headless() {
    static fw::Renderer* r = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) setenv("SDL_VIDEODRIVER", "dummy", 0);
        auto* rd = new fw::Renderer();
        rd->Init(720, 1280, true, "video bench");
        return rd;
    }();
    return *r;
}

// A real window (under X, e.g. xvfb-run), or null without a display.
fw::Renderer* Window() {
    static fw::Renderer* r = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return static_cast<fw::Renderer*>(nullptr);
        auto* rd = new fw::Renderer();
        if (!rd->Init(720, 1280, false, "video bench")) return static_cast<fw::Renderer*>(nullptr);
        return rd;
    }();
    return r;
}

double CpuSeconds(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// Open, decode the first picture, upload it and draw it, as the screen does when it shows.
void BM_VideoOpenAndFirstPicture(benchmark::State& state) {
    if (Trailer().empty()) return state.SkipWithError("ffmpeg could not make the video");
    fw::Renderer& rd = Headless();
    for (auto _ : state) {
        auto video = fw::MakeVideoSource(fw::VideoDecoding::Worker);
        std::string why;
        video->SetOutputSize(kScreenW, kScreenH);
        if (!video->Open(Trailer(), fw::VideoLimits{}, why)) return state.SkipWithError(why.c_str());
        const fw::VideoFrame* f = video->FrameDue(0);
        if (!f) return state.SkipWithError("no first picture");
        const int image = rd.CreateStreamingImage(f->w, f->h);
        rd.UpdateImageRGBA(image, f->rgba.data(), f->w, f->h, f->w * 4);
        rd.DrawImage(image, {100, 100, static_cast<float>(f->w), static_cast<float>(f->h)});
        state.PauseTiming();
        video->Close();
        rd.DestroyImage(image);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VideoOpenAndFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(30);

// One frame of the widget's screen while the video plays in real time: the player's step and
// the screen's draw (take the picture due, upload it when it changed, draw it). Frames come
// 1/60 s apart; the main thread's processor time in them is what is timed (wall_us: the same
// in wall time). Arg 0: headless, the software renderer draws at once; arg 1: a window (needs
// a display), where the draw is queued and the frame is shown after the timed part.
void BM_VideoScreenFrameWhilePlaying(benchmark::State& state) {
    if (Trailer().empty()) return state.SkipWithError("ffmpeg could not make the video");
    fw::Renderer* window = state.range(0) == 1 ? Window() : nullptr;
    if (state.range(0) == 1 && !window) return state.SkipWithError("no display for a window");
    fw::Renderer& rd = window ? *window : Headless();
    fw::VideoPlayer::SetDecodeMode(fw::VideoDecodeMode::Worker);
    fw::Engine engine;
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(R"({"name": "Screen", "rect": {"size": [160, 200]}})", "bench", &errors);
    fw::Node* node = fw::Resources::Instantiate(proto.get(), nullptr);
    auto* screen = node->AddComponent<fw::VideoScreen>();
    screen->texture = "Bench";
    auto* player = engine.CreateNode("Player")->AddComponent<fw::VideoPlayer>();
    player->targetTexture = "Bench";
    player->url = Trailer();
    player->Play();
    engine.Tick(0);

    fw::DrawContext ctx;
    ctx.renderer = &rd;
    ctx.pixel = fw::Affine{kScale, 0, 0, -kScale, 360, 640, 0};
    ctx.clip = {0, 0, 720, 1280};
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    uint64_t pictures = 0, lastSerial = 0;
    double wall = 0;
    for (auto _ : state) {
        next += frame;
        std::this_thread::sleep_until(next);
        fw::Time::deltaTime = 1 / 60.f;
        const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto t0 = Clock::now();
        player->Update();
        screen->Draw(ctx);
        wall += std::chrono::duration<double>(Clock::now() - t0).count();
        // The main thread's own time: the machine's other work does not count.
        state.SetIterationTime(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0);
        if (window) {
            window->Present();
            window->BeginFrame({0, 0, 0, 1});
        }
        if (player->PictureSerial() != lastSerial) ++pictures, lastSerial = player->PictureSerial();
    }
    state.counters["wall_us"] = 1e6 * wall / static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["shown"] = screen->ShowedPicture();
    player->Stop();
    fw::VideoPlayer::SetDecodeMode(fw::VideoDecodeMode::Auto);
}
BENCHMARK(BM_VideoScreenFrameWhilePlaying)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(240);

// The decoding thread's processor time over 4 s of real-time play at 30 pictures a second,
// as a share of one core: at the widget's size (arg 0) and at the video's own (arg 1).
void BM_VideoDecodingShareOfACore(benchmark::State& state) {
    if (Trailer().empty()) return state.SkipWithError("ffmpeg could not make the video");
    const bool native = state.range(0) == 1;
    double share = 0, shown = 0;
    for (auto _ : state) {
        auto video = fw::MakeVideoSource(fw::VideoDecoding::Worker);
        std::string why;
        video->SetOutputSize(native ? 320 : kScreenW, native ? 400 : kScreenH);
        const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), main0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        if (!video->Open(Trailer(), fw::VideoLimits{}, why)) return state.SkipWithError(why.c_str());
        auto next = start;
        int pictures = 0;
        for (int i = 0; i < 240; ++i) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            if (video->FrameDue(std::chrono::duration<double>(Clock::now() - start).count())) ++pictures;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double worker = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) - (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main0);
        video->Close();
        share = 100 * worker / wall;
        shown = pictures;
    }
    state.counters["core_pct"] = share;
    state.counters["pictures"] = shown;
}
BENCHMARK(BM_VideoDecodingShareOfACore)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
