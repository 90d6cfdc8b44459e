// Cost of one frame step of the engine with 2,000 sprites, each running an endless chain of a
// jump, a frame animation and calls (the shape of a unit's attack cycle). The counter
// "frame_budget" is the time of one frame as a fraction of the 1/60 s frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Builds a running scene of `count` sprites; each chain is offset so the frames differ.
void buildScene(int count, std::uint64_t& calls) {
  Director::resetShared();
  Director& director = Director::shared();
  auto loader = std::make_unique<FakeTextureLoader>();
  loader->add("korvel1_4.png", {96, 128});
  director.textureCache().setLoader(std::move(loader));
  auto scene = Scene::create();
  director.runWithScene(scene);
  const std::vector<Rect> strike{{{0, 0}, {32, 32}}, {{32, 0}, {32, 32}}, {{64, 0}, {32, 32}}};
  for (int i = 0; i < count; ++i) {
    const Point home{168.0f + 34.0f * static_cast<float>(i % 5), 98.0f + 34.0f * static_cast<float>(i % 11)};
    Node* unit = scene->addChild(Sprite::create("korvel1_4.png", {{32, 32}, {32, 32}}), 10);
    unit->setPosition(home);
    unit->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(0.01 * static_cast<double>(i % 97)),
        JumpTo::create(0.5, {90.0f, 280.0f}, 72.0f, 1),
        CallFunc::create([&calls] { ++calls; }),
        Animate::create(Animation::fromCells("korvel1_4.png", strike, 0.1)),
        CallFunc::create([&calls] { ++calls; }),
        FlipX::create(true),
        JumpTo::create(0.5, home, 72.0f, 1),
        FlipX::create(false),
        CallFunc::create([&calls] { ++calls; }),
    })));
  }
}

void reportBudget(benchmark::State& state, std::chrono::steady_clock::duration total) {
  const double perFrame =
      std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
  state.counters["frame_budget"] = perFrame / kFrame;
}

// The whole frame: actions, scheduled calls and the draw list handed to a null renderer.
void BM_FrameStep(benchmark::State& state) {
  std::uint64_t calls = 0;
  buildScene(static_cast<int>(state.range(0)), calls);
  Director& director = Director::shared();
  for (int i = 0; i < 120; ++i) director.mainLoop(kFrame);  // past the start-up offsets
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    director.mainLoop(kFrame);
    total += std::chrono::steady_clock::now() - begin;
  }
  benchmark::DoNotOptimize(calls);
  reportBudget(state, total);
  Director::resetShared();
}
BENCHMARK(BM_FrameStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The action step alone, without building the draw list.
void BM_ActionStep(benchmark::State& state) {
  std::uint64_t calls = 0;
  buildScene(static_cast<int>(state.range(0)), calls);
  ActionManager& actions = Director::shared().actionManager();
  for (int i = 0; i < 120; ++i) actions.update(kFrame);
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    actions.update(kFrame);
    total += std::chrono::steady_clock::now() - begin;
  }
  benchmark::DoNotOptimize(calls);
  reportBudget(state, total);
  Director::resetShared();
}
BENCHMARK(BM_ActionStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
