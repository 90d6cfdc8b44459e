// pelmira-longplay: the scripted player (see player.h). Prints what it reached and what it cost.
// Exit status: 0 done, 1 a fault was found (or, with --goals, a goal was missed), 2 bad options.
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/data_folder_lock.h"
#include "platform/system/heap_upkeep.h"
#include "tools/longplay/player.h"
#include "tools/longplay/run_figures.h"
#include "tools/support/temporary_folder.h"

namespace pelmira::longplay {
namespace {

// Both goals are checked only with --goals. The memory one is a fraction: after a peak of 100000
// KiB at one hour, an end peak above 105000 KiB misses it.
constexpr double kSpeedGoal = 1000.0;       // game time over wall time
constexpr double kMemoryGrowthGoal = 0.05;  // peak at the end over the peak at one hour, less 1

void printState(const play::GameSnapshot& game) {
  std::printf("state: enemy %d, coins %lld, total damage %lld, taps %d, chests %d, stock %d\n", game.enemy_no,
              static_cast<long long>(game.goald), static_cast<long long>(game.all_damage), game.tap_cnt,
              game.bonus_cnt, game.ferver_cnt);
  std::printf("units:");
  // Starts at 1, so cnt[0] is not printed, whereas the levels are printed from index 0.
  for (std::size_t k = 1; k < game.cnt.size(); ++k) std::printf(" %d", game.cnt[k]);
  std::printf("  levels:");
  for (const int32_t lv : game.lv) std::printf(" %d", lv);
  std::printf("  items: %d of 24\n", game.itemsOwned());
}

// The casts to long long match %lld on platforms where int64_t is plain long. As in printState(),
// the hires skip index 0 and the level-ups do not.
void printTally(const PlayTally& t) {
  std::printf("played: highest enemy %d, closing pictures %lld, restarts %lld\n", t.highestEnemy,
              static_cast<long long>(t.closingPictures), static_cast<long long>(t.restarts));
  std::printf("actions: %lld enemy taps, %lld purchases (hires", static_cast<long long>(t.enemyTaps),
              static_cast<long long>(t.purchases()));
  for (std::size_t k = 1; k < t.hires.size(); ++k) std::printf(" %lld", static_cast<long long>(t.hires[k]));
  std::printf(", level-ups");
  for (const int64_t n : t.levelUps) std::printf(" %lld", static_cast<long long>(n));
  std::printf(", items %lld)\n", static_cast<long long>(t.items));
  std::printf(
      "actions: chests %lld tapped, %lld paid; accelerations %lld (stock taps that started nothing %lld); "
      "stock resets %lld\n",
      static_cast<long long>(t.chestsTapped), static_cast<long long>(t.chestsPaid),
      static_cast<long long>(t.accelerations), static_cast<long long>(t.stockTapsIgnored),
      static_cast<long long>(t.stockResets));
  std::printf("actions: header presses");
  for (const int64_t n : t.headerPresses) std::printf(" %lld", static_cast<long long>(n));
  std::printf(", system views closed %lld, help closed %lld, backgrounds %lld, relaunches %lld\n",
              static_cast<long long>(t.viewsClosed), static_cast<long long>(t.helpClosed),
              static_cast<long long>(t.backgrounds), static_cast<long long>(t.relaunches));
}

struct Figures {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double processorSeconds = 0.0;
  MemoryReading memory;       // at the end
  double memoryGrowth = 0.0;  // the peak at the end over the peak at one hour, less 1 (0 before an hour)

  // Divides by processor time, not wall time, so waiting for other programs does not lower the
  // result. It is valid only once processorSeconds is above 0.
  double speed() const { return gameSeconds / processorSeconds; }
};

// "WHAT a KiB at 1 h, b KiB at 2 h, c KiB at the end (+x% from 1 h, +y% from 2 h)", for the hours
// the run reached.
void printMemoryLine(const char* what, int64_t MemoryReading::*field, const PlayTally& t,
                     const MemoryReading& end) {
  // The pointer to member picks the same field from every reading, so one function serves all four
  // memory lines. Only the hours the run reached are listed; a run under an hour leaves this
  // empty.
  std::vector<std::pair<int, int64_t>> hours;  // hour, KiB
  // The unary * binds tighter than .*, so this opens the optional first and then picks the field.
  if (t.memoryAtHour1) hours.emplace_back(1, *t.memoryAtHour1.*field);
  if (t.memoryAtHour2) hours.emplace_back(2, *t.memoryAtHour2.*field);
  const int64_t last = end.*field;
  std::printf("memory: %s", what);
  for (const auto& [hour, kib] : hours) std::printf(" %lld KiB at %d h,", static_cast<long long>(kib), hour);
  std::printf(" %lld KiB at the end", static_cast<long long>(last));
  for (std::size_t i = 0; i < hours.size(); ++i) {
    const auto [hour, kib] = hours[i];
    // A reading of 0 shows as no growth instead of dividing by zero. From 200000 KiB to 210000 KiB
    // prints as +5.0%.
    const double growth = kib > 0 ? static_cast<double>(last) / static_cast<double>(kib) - 1.0 : 0.0;
    // The first entry opens the parenthesis that the last printf closes; with no hours neither is
    // printed.
    std::printf("%s%+.1f%% from %d h", i == 0 ? " (" : ", ", 100.0 * growth, hour);
  }
  std::printf("%s\n", hours.empty() ? ", within the first hour" : ")");
}

void printFigures(const Figures& f, const PlayTally& t) {
  std::printf("time: %.2f h of game time in %.1f s wall (%.0fx), %.1f s processor (%.0fx)\n",
              f.gameSeconds / 3600.0, f.wallSeconds, f.gameSeconds / f.wallSeconds, f.processorSeconds,
              f.speed());
  printMemoryLine("process peak", &MemoryReading::peakKiB, t, f.memory);
  printMemoryLine("process resident", &MemoryReading::residentKiB, t, f.memory);
  printMemoryLine("process private resident", &MemoryReading::privateKiB, t, f.memory);
  printMemoryLine("game heap", &MemoryReading::gameHeapKiB, t, f.memory);
  std::printf("faults: %lld\n", static_cast<long long>(t.failureCount));
  for (const std::string& line : t.failures) std::printf("  %s\n", line.c_str());
  // t.failures can hold fewer lines than failureCount counts; the dots tell the reader that some
  // are not shown.
  if (t.failureCount > static_cast<int64_t>(t.failures.size())) std::printf("  ...\n");
}

// True when every goal is met; names each one missed.
bool meetsGoals(const Figures& f, const PlayTally& t) {
  // No early return, so a run that misses several goals names them all.
  bool met = true;
  if (f.speed() < kSpeedGoal) {
    std::printf("goal missed: %.0fx faster than real time on one core, not %.0fx\n", f.speed(), kSpeedGoal);
    met = false;
  }
  // A run that ended before the first hour has a growth of 0 and passes this check.
  if (f.memoryGrowth > kMemoryGrowthGoal) {
    std::printf("goal missed: the peak memory grew %.1f%% after the first hour\n", 100.0 * f.memoryGrowth);
    met = false;
  }
  if (t.restarts == 0) {
    std::printf("goal missed: the closing picture and the restart were not reached\n");
    met = false;
  }
  return met;
}

int run(const PlayerOptions& options) {
  // Declared first and so destroyed last: the folder is removed only after the session and the
  // lock on it are gone.
  std::optional<TemporaryFolder> temporary;
  if (!options.dataDir) temporary.emplace("pelmira-longplay");
  const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : temporary->path();
  // The game's own rule: one copy per data folder.
  const DataFolderLock::Result locked = DataFolderLock::take(dataDir);
  // A folder in use stops the run, since two copies would share one store. Failing to get a lock
  // for another reason only warns, and play goes on.
  if (locked.inUse) {
    std::fprintf(stderr, "pelmira-longplay: %s\n", locked.problem.c_str());
    return 1;
  }
  if (!locked.lock)
    std::fprintf(stderr, "pelmira-longplay: %s; playing without the lock\n", locked.problem.c_str());

  // Started before the session is made, so setting it up counts as wall time too.
  const WallTimer wall;
  play::PlaySession session(dataDir, options.screenHeight, options.clock);
  Player player(session, options);
  player.play();
  const PlayTally& t = player.tally();
  Figures f;
  // The figures are taken before anything is printed and while the session still exists, so the
  // memory reading includes the loaded game.
  f.wallSeconds = wall.seconds();
  f.processorSeconds = processorSeconds();
  f.gameSeconds = session.gameSeconds();
  f.memory = readMemory();
  // Without a first-hour reading above 0 there is nothing to divide by, and the growth keeps its
  // 0.
  if (t.memoryAtHour1 && t.memoryAtHour1->peakKiB > 0)
    f.memoryGrowth =
        static_cast<double>(f.memory.peakKiB) / static_cast<double>(t.memoryAtHour1->peakKiB) - 1.0;

  // Must come while the session is alive, as it reads the state of the game being played.
  printState(play::snapshotGame());
  printTally(t);
  printFigures(f, t);
  // Without --goals the || stops early, so meetsGoals() is not called and prints nothing.
  const bool goalsMet = !options.goals || meetsGoals(f, t);
  // The && binds before the ?:, so 0 needs both no faults and the goals met.
  return t.failureCount == 0 && goalsMet ? 0 : 1;
}

}  // namespace
}  // namespace pelmira::longplay

int main(int argc, char** argv) {
  using namespace pelmira::longplay;
  // Called before the options are parsed and the game is made, so it is in force for the run's
  // large allocations.
  pelmira::mapLargeBlocksSeparately();
  PlayerOptions options;
  // Options are parsed in a try of their own, so a usage mistake gives status 2 and the usage
  // text, while an exception from run() gives 1.
  try {
    options = parsePlayerOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "pelmira-longplay: %s\n%s\n", e.what(), kUsage);
    return 2;
  }
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira-longplay: the game failed: %s\n", e.what());
    return 1;
  }
}
