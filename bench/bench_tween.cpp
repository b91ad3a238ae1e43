// Tweens per frame: 500 nodes each moved by a forever Yoyo tween (the busiest level screens
// have a few dozen), and 100 looping sequences of five tweens each (500 tweens in all), as
// one engine frame each. No allocation happens in these frames.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace {

using namespace fw;

constexpr int kNodes = 500;

void BM_TweenFrame500Moves(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<TweenManager>();
    for (int i = 0; i < kNodes; ++i) {
        Node* n = engine.CreateNode("mover");
        n->localPosition = {-3.f + 0.012f * i, -6.f + 0.024f * i, 0};
        Tw::Move(n, {3.f, 6.f - 0.01f * i, 0}, 0.5f + 0.001f * i)
            ->SetEase(static_cast<Ease>(i % kEaseCount))
            ->SetLoops(-1, LoopType::Yoyo);
    }
    engine.Tick(1 / 60.f);
    for (auto _ : state) engine.Tick(1 / 60.f);
    state.counters["tweens"] = static_cast<double>(engine.System<TweenManager>()->ActiveCount());
}
BENCHMARK(BM_TweenFrame500Moves);

void BM_TweenFrame100Sequences(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<TweenManager>();
    int calls = 0;
    for (int i = 0; i < kNodes / 5; ++i) {
        Node* n = engine.CreateNode("sequenced");
        Tw::Sequence()
            ->Append(Tw::MoveX(n, 2.f, 0.3f))
            ->Join(Tw::Scale(n, 1.2f, 0.3f))
            ->Append(Tw::LocalRotateZ(n, 90.f, 0.2f))
            ->AppendCallback([&calls] { ++calls; })
            ->Append(Tw::MoveY(n, 1.f, 0.3f))
            ->Append(Tw::ShakePosition(n, 0.4f, 0.1f))
            ->SetLoops(-1, LoopType::Restart);
    }
    engine.Tick(1 / 60.f);
    for (auto _ : state) engine.Tick(1 / 60.f);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TweenFrame100Sequences);

}  // namespace
