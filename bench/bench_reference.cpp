// The reference workload, the same scene anyone can build in another engine to compare:
//   - a 300-cell grid in a scroll view: each cell a panel (image + button) with a label and a
//     picture, 4 columns of 160 x 160 cells;
//   - a level of 140 nodes, each with a picture child, 10 trigger areas of 60 x 60 in a row
//     and a circle body (radius 20) moved across them by 7 units a frame (it starts again at
//     the left after 100 frames, so it enters every area once a sweep);
//   - 100 looping scale tweens (1 -> 1.3 over 1 s, out-quad) on level nodes;
//   - 3,000 frames of 1/60 s without drawing.
// Reported: the grid build (300 cells made and laid out), the level build (one copy of the
// level template), the time of one frame with both on screen, and the trigger contacts the
// circle heard in 3,000 frames (300: 30 sweeps over 10 areas).
// Units are canvas units of a canvas with no camera (1 unit = 1 pixel).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kCells = 300;
constexpr int kProps = 140;
constexpr int kAreas = 10;
constexpr int kTweens = 100;
constexpr int kFrames = 3000;
constexpr float kStep = 7;           // units the circle moves a frame
constexpr float kSweep = 700;        // units of one sweep (10 areas 70 apart)

// Moves the circle across the row, starting again at the left after one sweep.
class RefMover : public fw::Component {
    FW_CLASS(RefMover)
public:
    float x = 0;
    void Update() override {
        x += kStep;
        if (x >= kSweep) x -= kSweep;
        node()->localPosition.x = x - kSweep / 2 - 30;
    }
};
FW_REGISTER(RefMover);

// Counts the trigger areas the circle entered.
class RefContacts : public fw::Component {
    FW_CLASS(RefContacts)
public:
    static inline long entered = 0;
    void OnTriggerEnter2D(const fw::Contact2D&) override { ++entered; }
};
FW_REGISTER(RefContacts);

std::string CellJson() {
    return R"({"name": "Cell", "rect": {"size": [160, 160]},
      "image": {"sprite": "shape:round", "color": "#D8CFC0"}, "button": {},
      "children": [
        {"name": "Number", "rect": {"size": [140, 60], "pos": [0, 30]},
         "label": {"text": "1", "fontSize": 48}},
        {"name": "Picture", "rect": {"size": [64, 64], "pos": [0, -36]}, "image": "⭐"}]})";
}

std::string GridJson() {
    return R"({"name": "Grid", "rect": {"size": [720, 1280]}, "children": [
      {"name": "ScrollView", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "scroll": {"content": "ScrollView/Viewport/Content", "viewport": "ScrollView/Viewport",
                  "horizontal": false, "vertical": true},
       "children": [{"name": "Viewport",
                     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                     "image": "shape:rect",
         "children": [{"name": "Content",
                       "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "size": [0, 200]},
                       "grid": {"cellSize": [160, 160], "constraint": 1, "constraintCount": 4},
                       "fitter": 2}]}]}]})";
}

std::string LevelJson() {
    std::string props;
    for (int i = 0; i < kProps; ++i) {
        if (i) props += ",";
        props += R"({"name": "Prop)" + std::to_string(i) + R"(", "rect": {"size": [50, 50], "pos": [)" +
                 std::to_string((i % 14) * 50 - 325) + ", " + std::to_string((i / 14) * 50 + 100) +
                 R"(]}, "children": [{"name": "Picture", "rect": {"size": [40, 40]}, "image": ")" +
                 (i % 2 ? "🧦" : "shape:round") + R"("}]})";
    }
    std::string areas;
    for (int i = 0; i < kAreas; ++i) {
        areas += R"(,{"name": "Area)" + std::to_string(i) + R"(", "rect": {"size": [60, 60], "pos": [)" +
                 std::to_string(i * 70 - 315) + R"(, -200]}, "collider": true})";
    }
    return R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [)" + props + areas +
           R"(,{"name": "Circle", "rect": {"size": [40, 40], "pos": [-380, -200]},
               "collider": {"radius": 20}, "body": "Kinematic",
               "components": [{"type": "RefMover"}, {"type": "RefContacts"}]}]})";
}

struct Workload {
    std::unique_ptr<fw::Engine> engine;
    fw::Node* canvas = nullptr;
    fw::Node* content = nullptr;
    std::shared_ptr<fw::Node> cell, grid, level;

    Workload() {
        fw::Log::SetQuiet(true);
        engine = std::make_unique<fw::Engine>();
        engine->AddSystem<fw::Input>();
        engine->AddSystem<fw::EventSystem>();
        engine->AddSystem<fw::Physics2D>();
        engine->AddSystem<fw::TweenManager>();
        fw::Physics2D::SetGravity({0, 0});
        std::vector<std::string> errors;
        cell = fw::Resources::Build(CellJson(), "ref_cell.json", &errors);
        grid = fw::Resources::Build(GridJson(), "ref_grid.json", &errors);
        level = fw::Resources::Build(LevelJson(), "ref_level.json", &errors);
        canvas = fw::Resources::Instantiate(
            fw::Resources::Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})",
                                 "ref_canvas.json", &errors)
                .get(),
            nullptr);
    }
    bool Ok() const { return cell && grid && level && canvas; }

    fw::Node* BuildGridView() {
        fw::Node* g = fw::Resources::Instantiate(grid.get(), canvas);
        content = g->Find("ScrollView/Viewport/Content");
        return g;
    }
    // 300 cells under the grid's content, laid out.
    void BuildCells() {
        for (int i = 0; i < kCells; ++i) fw::Resources::Instantiate(cell.get(), content);
        fw::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<fw::RectTransform>());
    }
    fw::Node* BuildLevel() { return fw::Resources::Instantiate(level.get(), canvas); }
    void AddTweens(fw::Node* lvl) {
        for (int i = 0; i < kTweens; ++i)
            fw::Tw::Scale(lvl->Child(i), 1.3f, 1.f)->SetEase(fw::Ease::OutQuad)->SetLoops(-1);
    }
};

void BM_RefGridBuild(benchmark::State& state) {
    Workload w;
    if (!w.Ok()) return state.SkipWithError("the workload templates did not build");
    fw::Node* view = w.BuildGridView();
    w.engine->Tick(1 / 60.f);
    for (auto _ : state) {
        w.BuildCells();
        state.PauseTiming();
        for (auto& ch : w.content->Children()) ch->Destroy();
        w.engine->Tick(1 / 60.f);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(view);
    state.counters["cells"] = kCells;
}
BENCHMARK(BM_RefGridBuild)->Unit(benchmark::kMillisecond);

void BM_RefLevelBuild(benchmark::State& state) {
    Workload w;
    if (!w.Ok()) return state.SkipWithError("the workload templates did not build");
    w.engine->Tick(1 / 60.f);
    for (auto _ : state) {
        fw::Node* lvl = w.BuildLevel();
        state.PauseTiming();
        lvl->Destroy();
        w.engine->Tick(1 / 60.f);
        state.ResumeTiming();
    }
    state.counters["nodes"] = 2 * kProps + kAreas + 2;
}
BENCHMARK(BM_RefLevelBuild)->Unit(benchmark::kMillisecond);

// One frame of the whole scene; every iteration is a run of 3,000 frames, reported per frame.
void BM_RefFrame(benchmark::State& state) {
    Workload w;
    if (!w.Ok()) return state.SkipWithError("the workload templates did not build");
    w.BuildGridView();
    w.BuildCells();
    fw::Node* lvl = w.BuildLevel();
    w.AddTweens(lvl);
    w.engine->Tick(1 / 60.f);
    long contacts = 0;
    for (auto _ : state) {
        RefContacts::entered = 0;
        for (int f = 0; f < kFrames; ++f) w.engine->Tick(1 / 60.f);
        contacts = RefContacts::entered;
    }
    // Seconds per frame (printed with a unit prefix: 23u is 23 microseconds).
    state.counters["frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["contacts"] = static_cast<double>(contacts);
    state.counters["components"] = static_cast<double>(w.engine->ComponentCount());
}
BENCHMARK(BM_RefFrame)->Unit(benchmark::kMillisecond);

}  // namespace
