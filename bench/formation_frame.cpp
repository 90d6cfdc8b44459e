// Cost of one frame of the battle screen with a full formation: 14 warriors and 10 of every other
// hired kind beside the hero, all 24 items, the last enemy at full hit points, at speed 2, past its
// first 30 s. The counter "frame_budget" is one frame's update and draw (actions, timers and the
// draw list handed to a null renderer) as a fraction of the 1/60 s frame; the goal is 0.05.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "full_formation.h"
#include "platform/engine/fake_texture_loader.h"
#include "support/battle_pictures.h"

namespace pelmira {
namespace {

using bench::FullFormation;
using bench::kFrame;

std::unique_ptr<TextureLoader> pictureSizes() {
  auto loader = std::make_unique<FakeTextureLoader>();
  for (const auto& [file, size] : testing::battlePictures()) loader->add(file, size);
  return loader;
}

void BM_FormationFrame(benchmark::State& state) {
  FullFormation battle(pictureSizes());
  for (int i = 0; i < 30 * 60; ++i) battle.frame();  // past the first 30 s: every unit in its cycle
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    battle.frame();
    total += std::chrono::steady_clock::now() - begin;
  }
  const double perFrame =
      std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
  state.counters["frame_budget"] = perFrame / kFrame;
  state.counters["korvel_cnt"] = battle.game().formation.korvel_cnt;
}
BENCHMARK(BM_FormationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
