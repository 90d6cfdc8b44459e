// Cost of one synchronize of the user-defaults store: after the writes of the game's full save
// (26 keys) and after a single key, on a temporary folder ($TMPDIR, else /tmp). Only the
// synchronize is timed. "frames" is the mean time as a share of one 1/60 s frame, and
// "slowest_frames" the slowest single synchronize (one that also checkpoints the log) likewise.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/user_defaults.h"
#include "tools/support/temporary_folder.h"

namespace pelmira {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The full save, key by key in the game's order, every value moved on by `round`.
void writeFullSave(UserDefaults& store, int round) {
  for (int k = 1; k <= 6; ++k) store.setInteger(round + k, "key_korvel_kbn_cnt_" + std::to_string(k));
  for (int k = 1; k <= 6; ++k) store.setInteger(round + k, "key_korvel_kbn_lv_" + std::to_string(k));
  store.setInteger(round * 7, "key_tap_cnt");
  store.setInteger(round % 1000000000, "key_damage_1");
  store.setInteger(round / 1000, "key_damage_2");
  store.setInteger(round % 1000000000, "key_goald_1");
  store.setInteger(round / 1000, "key_goald_2");
  store.setInteger(1 + round % 16, "key_enemy_no");
  store.setInteger(200000 - round % 200000, "key_enemy_hp_1");
  store.setInteger(0, "key_enemy_hp_2");
  store.setInteger(round % 6, "key_ferver_cnt");
  store.setDate(1714567890.0 + round, "key_ferver_date");
  store.setDate(1714567890.0 + round, "key_end_date");
  store.setInteger(round, "key_bonus_cnt");
  store.setFloat(0.5f, "key_se_vol");
  store.setFloat(0.5f, "key_bgm_vol");
}

// A store holding what a played game holds: the whole save, the launch keys and the item flags.
void fillLikeAPlayedGame(UserDefaults& store) {
  writeFullSave(store, 1);
  store.setInteger(1, "key_init_kbn");
  store.setInteger(3, "key_play_cnt");
  store.setInteger(0, "key_review");
  store.setDate(1714567890.0, "key_tweet_date");
  store.setFloat(1.2f, "key_version");
  for (int item = 1; item <= 24; ++item) store.setInteger(0, "key_item_" + std::to_string(item));
  store.synchronize();
}

template <typename Write>
void timeSynchronize(benchmark::State& state, Write write) {
  TemporaryFolder folder{"pelmira-bench"};
  UserDefaults store(folder.path());
  fillLikeAPlayedGame(store);
  int round = 1;
  double seconds = 0, slowest = 0;
  for (auto _ : state) {
    write(store, ++round);
    const auto start = std::chrono::steady_clock::now();
    const bool saved = store.synchronize();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!saved) state.SkipWithError("synchronize failed");
    state.SetIterationTime(elapsed.count());
    seconds += elapsed.count();
    slowest = std::max(slowest, elapsed.count());
  }
  state.counters["frames"] = benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["slowest_frames"] = slowest / kFrameSeconds;
}

void BM_SynchronizeFullSave(benchmark::State& state) {
  timeSynchronize(state, writeFullSave);
}

void BM_SynchronizeOneKey(benchmark::State& state) {
  timeSynchronize(
      state, [](UserDefaults& store, int round) { store.setDate(1714567890.0 + round, "key_tweet_date"); });
}

BENCHMARK(BM_SynchronizeFullSave)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynchronizeOneKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmira

BENCHMARK_MAIN();
