// Cost of one headless 720x1280 frame of a busy level screen: 100 emoji sprites (some turned,
// some faded), rounded panels and labels with an inline emoji. Target: 4 ms or less.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace {

const char* const kEmoji[] = {"🧦", "🍎", "🐶", "⭐", "🔑",
                              "🎁", "🧸", "🍌", "🚪", "❤️"};

void DrawBusyFrame(fw::Renderer& r) {
    r.BeginFrame(fw::Color::FromHex("#f4efe6"));
    r.DrawRect({20, 20, 680, 120}, fw::Color::FromHex("#4a90e2"), 0, 24);
    r.DrawRect({20, 1100, 680, 160}, fw::Color::FromHex("#ffffffe0"), 0, 24);
    for (int i = 0; i < 20; ++i) {
        float x = 30.f + (i % 5) * 135.f, y = 180.f + (i / 5) * 200.f;
        r.DrawRect({x, y, 120, 120}, fw::Color::FromHex("#e8dcc8"), 0, 16);
        r.DrawRectOutline({x, y, 120, 120}, fw::Color::FromHex("#b8a890"), 3, 16);
    }
    for (int i = 0; i < 100; ++i) {
        float size = 60.f + (i % 4) * 20.f;
        float x = 20.f + (i * 67) % 620, y = 160.f + (i * 113) % 900;
        float angle = i % 5 == 0 ? float(i * 7 % 60 - 30) : 0.f;
        fw::Color tint{1, 1, 1, i % 7 == 0 ? 0.5f : 1.f};
        r.DrawEmoji(kEmoji[i % 10], {x, y, size, size * 128.f / 136.f}, angle, tint, i % 3 == 0);
    }
    r.DrawText("Level 68", {20, 20, 680, 120}, 56, {1, 1, 1, 1}, fw::TextAlign::Center, true);
    r.DrawText("Help the dog find its 🧦 before the bell rings", {40, 1110, 640, 140}, 38,
               fw::Color::FromHex("#222222"), fw::TextAlign::Center, false);
    for (int i = 0; i < 8; ++i)
        r.DrawText(std::to_string(i + 1), {30.f + i * 85.f, 1040, 80, 50}, 32,
                   fw::Color::FromHex("#333333"), fw::TextAlign::Center, true);
    r.DrawCircle({650, 80}, 30, fw::Color::FromHex("#7ed321"));
    r.DrawLine({60, 1080}, {660, 1080}, 6, fw::Color::FromHex("#33333380"));
    r.Present();
}

struct HeadlessRenderer {
    HeadlessRenderer() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ok = r.Init(720, 1280, true, "bench");
    }
    fw::Renderer r;
    bool ok = false;
};

void BM_HeadlessFrame(benchmark::State& state) {
    HeadlessRenderer h;
    if (!h.ok) {
        state.SkipWithError("renderer did not start");
        return;
    }
    DrawBusyFrame(h.r);  // warm the caches: a level's pictures are made once
    for (auto _ : state) DrawBusyFrame(h.r);  // Present flushes the software renderer's queue
    state.counters["draw_calls"] = h.r.Stats().drawCalls;
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

// The capture camera's path: the same scene into an offscreen target, read back as RGB24.
void BM_CaptureTarget(benchmark::State& state) {
    HeadlessRenderer h;
    if (!h.ok) {
        state.SkipWithError("renderer did not start");
        return;
    }
    DrawBusyFrame(h.r);
    std::vector<uint8_t> rgb;
    for (auto _ : state) {
        h.r.BeginTarget(720, 1280);
        for (int i = 0; i < 100; ++i)
            h.r.DrawEmoji(kEmoji[i % 10], {20.f + (i * 67) % 620, 160.f + (i * 113) % 900, 80, 75},
                          0, {1, 1, 1, 1});
        int w = 0, hh = 0;
        h.r.EndTarget(rgb, w, hh);
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_CaptureTarget)->Unit(benchmark::kMillisecond);

}  // namespace
