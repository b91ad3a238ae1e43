// Engine figures: a 500-node scene's update plus physics per frame, and instantiating a
// 200-node template.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace {

// A small behaviour standing in for the game's components: moves its node a little.
class BenchWiggle : public fw::Component {
    FW_CLASS(BenchWiggle)
public:
    float phase = 0;
    void Reflect(fw::Reflector& r) override { r.field("phase", phase); }
    void Update() override {
        phase += fw::Time::deltaTime;
        // The fraction of phase decides the direction: right during the first half of each second,
        // left during the second half. At phase 3.7 the fraction is 0.7, so the node moves left.
        // The steps roughly cancel out, which keeps the node near its start however long the run
        // is.
        node()->localPosition.x += (phase - static_cast<int>(phase) < 0.5f ? 0.01f : -0.01f);
    }
};
// The templates below name this type in their JSON, so it has to be registered under the same
// name.
FW_REGISTER(BenchWiggle);

// Nodes are laid out 20 to a row, one unit apart: node 45 is at (5, 2).
std::string NodeJson(int i, bool collider) {
    std::string j = R"({"name":"n)" + std::to_string(i) + R"(","pos":[)" + std::to_string(i % 20) + "," +
                    std::to_string(i / 20) + R"(],"components":[{"type":"BenchWiggle"}])";
    if (collider) j += R"(,"collider":{"size":[0.5,0.5],"isTrigger":true})";
    return j + "}";
}

// A colliderEvery of 0 or less gives no colliders, and testing it first avoids a division by zero.
// Otherwise node 0 and every colliderEvery-th node after it get a trigger: 499 nodes with 8 give
// 63.
std::string TreeJson(int count, int colliderEvery) {
    std::string j = R"({"name":"Root","children":[)";
    for (int i = 0; i < count; ++i) {
        if (i) j += ",";
        j += NodeJson(i, colliderEvery > 0 && i % colliderEvery == 0);
    }
    return j + "]}";
}

void BM_Frame500Nodes(benchmark::State& state) {
    fw::Engine engine;
    engine.AddSystem<fw::Input>();
    engine.AddSystem<fw::EventSystem>();
    engine.AddSystem<fw::Physics2D>();
    engine.AddSystem<fw::TweenManager>();
    std::vector<std::string> errors;
    // 499 children and the root make the 500 nodes.
    auto proto = fw::Resources::Build(TreeJson(499, 8), "bench.json", &errors);
    fw::Resources::Instantiate(proto.get(), nullptr);
    // Five untimed frames let first-frame work finish before measuring.
    for (int i = 0; i < 5; ++i) engine.Tick(1 / 60.f);
    for (auto _ : state) engine.Tick(1 / 60.f);
}
BENCHMARK(BM_Frame500Nodes)->Unit(benchmark::kMicrosecond);

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    fw::Engine engine;
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(TreeJson(199, 10), "bench.json", &errors);
    for (auto _ : state) {
        fw::Node* n = fw::Resources::Instantiate(proto.get(), nullptr);
        benchmark::DoNotOptimize(n);
        state.PauseTiming();
        // Each copy is destroyed and the frame ended with the timer paused, so copies do not pile
        // up in the engine from one iteration to the next.
        n->Destroy();
        engine.EndFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
