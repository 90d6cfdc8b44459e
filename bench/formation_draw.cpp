// Cost of drawing one frame of the battle screen with a full formation (bench/full_formation.h,
// past its first 30 s) in software by the offscreen renderer, with the generated pictures, at
// the scale a window takes on a 1920 x 1080 display (1.9: "-hd" pictures reduced by a filter)
// and at 1 and 2 (texel for pixel, nearest). The counter "frame_budget" is the draw (draw list
// and painting) as a fraction of the 1/60 s frame; the goal at 1.9 is at most 0.25.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "full_formation.h"
#include "platform/engine/draw_list.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/sdl_texture_loader.h"

namespace pelmira {
namespace {

using bench::FullFormation;
using bench::kFrame;

void BM_FormationDraw(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / 10.0f;
  FullFormation battle(std::make_unique<SdlTextureLoader>(PELMIRA_RESOURCE_DIR, scale));
  for (int i = 0; i < 30 * 60; ++i) battle.frame();  // every unit in its cycle
  OffscreenRenderer renderer({320, 568}, scale);
  DrawList list;
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    battle.frame();
    const auto begin = std::chrono::steady_clock::now();
    Director::shared().buildDrawList(list);
    renderer.render(list);
    total += std::chrono::steady_clock::now() - begin;
  }
  const double perFrame =
      std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
  state.counters["frame_budget"] = perFrame / kFrame;
  state.counters["draw_ms"] = perFrame * 1000.0;
  state.counters["quads"] = static_cast<double>(list.commands.size());
}
// Several seconds of play per scale: the frames differ (attacks, effects, numbers), so a short run
// measures whichever happened to be on screen.
BENCHMARK(BM_FormationDraw)->Arg(19)->Arg(10)->Arg(20)->MinTime(5.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
