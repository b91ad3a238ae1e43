// Behaviour figures: one frame of a level scene with 50 active behaviours (watchers, taps,
// swipe watchers, effects), a swipe tracker following a finger and a pinch measured from two
// moving touches. Budget: 0.1 ms of update per frame. The empty frame beside it is the
// engine's own cost, for reading the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "behaviours/Swipes.h"
#include "behaviours/Zoom.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace {

// Ten each of five kinds that run every frame or physics step.
const char* kKinds[] = {
    R"({"type": "Circle", "Tool": ".", "Tool1": ".", "Ball1": ".", "Ball2": "."})",
    R"({"type": "ScaleSmall", "Cord_befor": ".", "Cord_affter": "."})",
    R"({"type": "MoveSwipe", "Dumbbell1": ".", "Dumbbell2": "."})",
    R"({"type": "MoveSwipe_Roll"})",
    R"({"type": "TestTouch"})",
};

std::string SceneJson() {
    std::string j = R"({"name": "Scene", "rect": [720, 1280], "children": [)";
    for (int i = 0; i < 50; ++i) {
        if (i) j += ",";
        j += R"({"name": "B)" + std::to_string(i) + R"(", "rect": [100, 100], "components": [)" +
             kKinds[i % 5] + "]}";
    }
    j += R"(, {"name": "Tracker", "rect": [720, 1280], "components": [{"type": "Swipes"}]})";
    j += R"(, {"name": "Pic", "rect": [300, 300], "components": [{"type": "ZoomIn", "parentObject": "Pic",
                                                                  "isZoomOut": true}]})";
    return j + "]}";
}

struct Bench {
    fw::Engine engine;
    fw::Input* input;
    fw::Vec2 f0{360, 500}, f1{360, 900};
    int frame = 0;

    Bench() {
        input = engine.AddSystem<fw::Input>();
        engine.AddSystem<fw::EventSystem>();
        engine.AddSystem<fw::Physics2D>();
        engine.AddSystem<fw::TweenManager>();
    }
    void Load(const std::string& json) {
        std::vector<std::string> errors;
        proto = fw::Resources::Build(json, "bench.json", &errors);
        for (auto& e : errors) fprintf(stderr, "%s\n", e.c_str());
        fw::Node* scene = fw::Resources::Instantiate(proto.get(), nullptr);
        pic = scene ? scene->FindDeep("Pic") : nullptr;
        if (auto* zoom = pic ? pic->GetComponent<game::ZoomIn>() : nullptr) zoom->Drag();
        input->InjectTouch(0, fw::TouchPhase::Began, f0);
        input->InjectTouch(1, fw::TouchPhase::Began, f1);
        for (int i = 0; i < 5; ++i) engine.Tick(1 / 60.f);
    }
    // Both fingers move every frame, closing and opening in turn: one pinch step a frame.
    void Frame() {
        float step = (++frame % 2) ? 4.f : -4.f;
        f0.y += step;
        f1.y -= step;
        input->InjectTouch(0, fw::TouchPhase::Moved, f0);
        input->InjectTouch(1, fw::TouchPhase::Moved, f1);
        engine.Tick(1 / 60.f);
    }
    std::shared_ptr<fw::Node> proto;
    fw::Node* pic = nullptr;
};

void BM_Frame50BehavioursSwipePinch(benchmark::State& state) {
    fw::Log::SetQuiet(true);
    Bench b;
    b.Load(SceneJson());
    for (auto _ : state) b.Frame();
    state.counters["components"] = static_cast<double>(b.engine.ComponentCount());
    // The pinch stepped every frame: its scale sits one step off 1.
    state.counters["pinch_scale"] = b.pic ? b.pic->localScale.x : 0;
}
BENCHMARK(BM_Frame50BehavioursSwipePinch)->Unit(benchmark::kMicrosecond);

void BM_FrameEmptyWithTwoFingers(benchmark::State& state) {
    Bench b;
    b.Load(R"({"name": "Scene"})");
    for (auto _ : state) b.Frame();
}
BENCHMARK(BM_FrameEmptyWithTwoFingers)->Unit(benchmark::kMicrosecond);

}  // namespace
