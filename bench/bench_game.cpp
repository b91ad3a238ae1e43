// Speed of the game's own work: building the 300-cell level grid (target 30 ms or less),
// loading a 150-node level with its capture copy (2 ms or less), and one update frame of the
// open level grid with its culling while it scrolls (1 ms or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/Level.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ScrollRect.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"

namespace {

// Ownership goes to the caller, which lets BM_GridBuild destroy the engine at a chosen moment,
// outside the timed part.
std::unique_ptr<fw::Engine> NewEngine() {
    auto e = std::make_unique<fw::Engine>();
    e->AddSystem<fw::TweenManager>();
    fw::Node* cam = e->CreateNode("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<fw::Camera>()->SetPixelSize(720, 1280);
    return e;
}

// These settings belong to the process and not to one engine, so each benchmark here calls this
// before it creates its engine.
void Quiet() {
    fw::Log::SetQuiet(true);
    fw::Prefs::Global().OpenInMemory();
    fw::Resources::SetClipResolver([](const std::string& n) { return fw::ClipLibrary::Get(n); });
}

// A level of 150 nodes: a level base with before/after pictures and 144 props.
std::string LevelJson150() {
    // The props form a 12 by 12 grid with steps of 50 across and 60 down the list, centred on the
    // parent: x runs from -275 to 275 and y from -330 to 330. Prop 13 is in column 1, row 1, at
    // (-225, -270). Odd props show an emoji and even ones a built-in shape, so both kinds of
    // picture are loaded.
    std::string props;
    for (int i = 0; i < 144; ++i) {
        if (!props.empty()) props += ",";
        props += R"({"name": "Prop)" + std::to_string(i) + R"(", "rect": {"size": [60, 60], "pos": [)" +
                 std::to_string((i % 12) * 50 - 275) + ", " + std::to_string((i / 12) * 60 - 330) +
                 R"(]}, "image": {"sprite": ")" + std::string(i % 2 ? "🧦" : "shape:round") +
                 R"(", "raycast": false}})";
    }
    // The root, its five children and the 144 props add up to 150 nodes. The Level component
    // refers to Hint, Tick, Before and After by node name, so renaming a child means changing its
    // reference too.
    return R"({"name": "Bench150", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      "components": [{"type": "Level", "hint": "Hint", "tick": "Tick",
                      "canvasGroupBefore": "Before", "canvasGroupAfter": "After"}],
      "children": [
        {"name": "Before", "rect": {"size": [300, 300]}, "group": {"alpha": 1}, "image": "🌑"},
        {"name": "After", "rect": {"size": [300, 300]}, "group": {"alpha": 1}, "image": "🌕"},
        {"name": "Hint", "active": false, "rect": {"size": [80, 80]}, "image": "👇"},
        {"name": "Tick", "active": false, "rect": {"size": [80, 80]}, "image": "✅"},
        {"name": "Props", "rect": {"size": [600, 800]}, "children": [)" + props + "]}]}";
}

// Every iteration gets a new engine and canvas, so Init starts from a grid that has not been built
// yet. Creating and destroying them happens with the timer paused, which leaves Init as the
// measured work.
void BM_GridBuild(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = NewEngine();
        // The template returned by Build is a temporary that lives until the end of this whole
        // statement, long enough for Instantiate to copy from it; the canvas is used afterwards,
        // the template is not.
        fw::Node* canvas = fw::Resources::Instantiate(
            fw::Resources::Build(R"({"name": "Canvas", "components": [{"type": "Canvas"},
                {"type": "CanvasScaler"}], "children": [{"name": "SelectLevel", "use": "ui/SelectLevel"}]})",
                                 "bench.json", nullptr)
                .get(),
            nullptr);
        auto* grid = canvas->FindDeep("SelectLevel")->GetComponent<game::SelectLevel>();
        state.ResumeTiming();
        grid->Init();
        benchmark::DoNotOptimize(grid->listItemLevel.size());
        state.PauseTiming();
        // Tearing down 300 cells is kept out of the figure. The timer must run again before the
        // iteration ends, because the next one begins by pausing it.
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridBuild)->Unit(benchmark::kMillisecond);

void BM_LoadLevel150WithCaptureCopy(benchmark::State& state) {
    Quiet();
    auto engine = NewEngine();
    std::vector<std::string> errors;
    // This pointer keeps the template alive for the whole benchmark; the provider below hands out
    // only a raw pointer to it.
    std::shared_ptr<fw::Node> proto = fw::Resources::Build(LevelJson150(), "bench150.json", &errors);
    if (!proto) {
        state.SkipWithError("the 150-node level did not build");
        return;
    }
    fw::Node* root = engine->CreateNode("Scene");
    fw::Node* levelParent = engine->CreateNode("LevelParent", root);
    fw::Node* captureParent = engine->CreateNode("CaptureParent", root);
    // Both parents are assigned before the first Tick, so start-up steps run by that Tick already
    // find them.
    auto* gc = engine->CreateNode("GameController", root)->AddComponent<game::GameController>();
    gc->levelParent = levelParent;
    gc->captureParent = captureParent;
    // The provider ignores the level number, so LoadLevel(7) gets the 150-node template. It
    // captures proto by reference and is stored in a static member, so it must not outlive this
    // function.
    game::GameController::levelTemplateProvider = [&](int) { return proto.get(); };
    engine->Tick(1 / 60.f);
    for (auto _ : state) {
        gc->LoadLevel(7);
        state.PauseTiming();
        engine->Tick(1 / 60.f);  // first-enable steps and freeing the previous instance
        state.ResumeTiming();
    }
    // Written by hand to match LevelJson150; change both together.
    state.counters["nodes"] = 150;
    // Cleared before proto goes out of scope, or the static provider would keep a dangling
    // reference.
    game::GameController::levelTemplateProvider = nullptr;
}
BENCHMARK(BM_LoadLevel150WithCaptureCopy)->Unit(benchmark::kMicrosecond);

void BM_OpenGridFrame(benchmark::State& state) {
    Quiet();
    auto engine = NewEngine();
    fw::Resources::Instantiate("GamePlay", nullptr);
    engine->Tick(1 / 60.f);
    // The controller's static instance is read only after GamePlay has been instantiated and
    // ticked once.
    auto* grid = game::UIController::instance->selectLevel.get();
    // The home screen is switched off so that its nodes do not add to the cost of the grid's
    // frame.
    game::UIController::instance->home->node()->SetActive(false);
    grid->OnOpen(false);
    // 180 frames of 1/60 s are three simulated seconds.
    for (int i = 0; i < 180; ++i) engine->Tick(1 / 60.f);  // fades and music settle
    fw::ScrollRect* scroll = grid->scrollRect.get();
    // The scroll position starts at 1, falls by 0.01 a frame and jumps back to 1 once it is 0.02
    // or less, so a full sweep takes about a hundred frames and repeats for as long as the
    // benchmark runs.
    float y = 1;
    for (auto _ : state) {
        // Keep the grid moving so the culling pass runs every frame.
        y = y <= 0.02f ? 1.f : y - 0.01f;
        scroll->SetNormalizedPosition({0, y});
        // Frame and EndFrame are called separately here so that the end-of-frame work can run with
        // the timer paused.
        engine->Frame(1 / 60.f);
        state.PauseTiming();
        engine->EndFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGridFrame)->Unit(benchmark::kMicrosecond);

// The first load of every level (its template read, built and copied, with the capture
// copy), and the frame after it (the level's Start steps), in the game scene, each level
// once: what a player waits for when opening a level for the first time in a session.
// Reported: level 1, the mean and the longest over levels 1-300 (ms); the frame after (ms).
void BM_FirstLoadOfEveryLevel(benchmark::State& state) {
    Quiet();
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double first = 0, sum = 0, longest = 0, afterSum = 0, afterLongest = 0;
    int longestLevel = 0;
    for (auto _ : state) {
        fw::Resources::ClearCache();
        auto engine = NewEngine();
        fw::Resources::Instantiate("GamePlay", nullptr);
        engine->Tick(1 / 60.f);
        auto* gc = game::GameController::instance.get();
        game::UIController::instance->home->node()->SetActive(false);
        for (int id = 1; id <= 300; ++id) {
            const auto t0 = Clock::now();
            gc->LoadLevel(id);
            const auto t1 = Clock::now();
            engine->Frame(1 / 60.f);
            const auto t2 = Clock::now();
            engine->EndFrame();  // frees the previous level (not part of either figure)
            const double load = ms(t1 - t0), after = ms(t2 - t1);
            if (id == 1) first = load;
            sum += load;
            afterSum += after;
            if (load > longest) longest = load, longestLevel = id;
            afterLongest = std::max(afterLongest, after);
        }
    }
    const double n = 300.0 * static_cast<double>(state.iterations());
    state.counters["level1 ms"] = first;
    state.counters["mean ms"] = sum / n;
    state.counters["longest ms"] = longest;
    state.counters["longest level"] = longestLevel;
    state.counters["frame after mean ms"] = afterSum / n;
    state.counters["frame after longest ms"] = afterLongest;
}
BENCHMARK(BM_FirstLoadOfEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
