// One physics frame of a busy level: about 500 bodies on a 7.2 x 12.8 board (420 static props,
// half of them triggers, a walled floor), of which 60 trigger colliders are pushed by hand every
// frame as dragged UI nodes are. Arguments: pushed bodies static (0) or kinematic (1); number of
// balls bouncing through the props for good (0, or 17 as a stress case: Box2D's own cost).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace fw;

void BM_PhysicsFrame(benchmark::State& state) {
    const BodyType moverType = state.range(0) ? BodyType::Kinematic : BodyType::Static;
    const int balls = int(state.range(1));
    PhysicsWorld world;
    ShapeDesc box;
    box.size = {0.4f, 0.4f};
    BodyOwner owner = 1;
    // 420 props on a grid, every other one a trigger.
    for (int i = 0; i < 420; ++i) {
        Vec2 p{-3.4f + 0.34f * float(i % 20), -6.0f + 0.57f * float(i / 20)};
        int b = world.CreateBody(owner, BodyType::Static, p, 0, 1);
        box.isTrigger = i % 2 == 0;
        world.AddShape(b, owner++, box);
    }
    // Floor and walls, and a few balls bouncing in them.
    ShapeDesc wall;
    wall.size = {8, 0.2f};
    world.AddShape(world.CreateBody(owner, BodyType::Static, {0, -6.5f}, 0, 1), owner, wall);
    ++owner;
    wall.size = {0.2f, 13};
    world.AddShape(world.CreateBody(owner, BodyType::Static, {-3.7f, 0}, 0, 1), owner, wall);
    ++owner;
    world.AddShape(world.CreateBody(owner, BodyType::Static, {3.7f, 0}, 0, 1), owner, wall);
    ++owner;
    ShapeDesc ball;
    ball.kind = ShapeDesc::Circle;
    ball.radius = 0.15f;
    ball.restitution = 0.6f;
    for (int i = 0; i < balls; ++i) {
        int b = world.CreateBody(owner, BodyType::Dynamic, {-3.0f + 0.35f * i, 5.5f}, 0, 1);
        world.AddShape(b, owner++, ball);
    }
    // 60 dragged items.
    std::vector<int> movers;
    box.isTrigger = true;
    box.size = {0.5f, 0.5f};
    for (int i = 0; i < 60; ++i) {
        int b = world.CreateBody(owner, moverType, {0, 0}, 0, 0);
        world.AddShape(b, owner++, box);
        movers.push_back(b);
    }
    float t = 0;
    size_t events = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < movers.size(); ++i) {
            float a = t * 0.8f + float(i) * 0.1047f;
            world.SetTransform(movers[i], {3.0f * std::cos(a), 5.5f * std::sin(a * 1.3f)}, 0);
        }
        world.Step(0.02f);
        events += world.TakeEvents().size();
    }
    state.counters["events/frame"] =
        benchmark::Counter(double(events) / double(state.iterations()));
    state.counters["bodies"] = world.BodyCount();
}
BENCHMARK(BM_PhysicsFrame)
    ->ArgsProduct({{0, 1}, {0, 17}})
    ->ArgNames({"kinematic", "balls"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
