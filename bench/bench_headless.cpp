// Headless runner speed: simulated 1/60 s frames per second on the engine demo scene, as is
// and grown to a level-sized scene (60 more draggable pictures with trigger colliders and
// 20 more bouncing tween loops). Target: at least 2,000 frames a second. Frames are not
// drawn (headless runs draw only for screenshots).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app/App.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

namespace {

namespace fs = std::filesystem;

bool StartDemo(fw::App& app, const std::string& dataDir) {
    fw::AppOptions o;
    o.headless = true;
    o.fresh = true;
    o.scene = "Demo";
    o.dataDir = dataDir;
    std::string error;
    if (!app.Init(o, error)) return false;
    app.StepFrame();
    return true;
}

void GrowToLevelSize(fw::App& app) {
    fw::Node* canvas = app.SceneRoot()->Find("Canvas");
    fw::Node* sock = canvas->Find("Sock");
    fw::Node* star = canvas->Find("Star");
    for (int i = 0; i < 60; ++i) {
        fw::Node* copy = fw::Resources::Instantiate(sock, canvas);
        copy->localPosition = {-300.f + (i % 10) * 60.f, -100.f + (i / 10) * 60.f, 0};
    }
    for (int i = 0; i < 20; ++i) {
        fw::Node* copy = fw::Resources::Instantiate(star, canvas);
        copy->localPosition = {-300.f + i * 30.f, 400.f, 0};
    }
    app.StepFrame();
}

void RunFrames(benchmark::State& state, bool levelSized) {
    std::string dir = (fs::temp_directory_path() / "fumewick-bench-headless").string();
    fw::App app;
    if (!StartDemo(app, dir)) {
        state.SkipWithError("the demo scene did not start");
        return;
    }
    if (levelSized) GrowToLevelSize(app);
    for (auto _ : state) app.StepFrame();
    state.SetItemsProcessed(state.iterations());  // items/s = simulated frames per second
    app.Shutdown();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void BM_HeadlessFrameDemo(benchmark::State& state) { RunFrames(state, false); }
void BM_HeadlessFrameLevelSized(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_HeadlessFrameDemo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameLevelSized)->Unit(benchmark::kMicrosecond);
