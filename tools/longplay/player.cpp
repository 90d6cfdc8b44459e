/*
 * Drives the game through a play session as a scripted player and records what happened in tally_.
 * play() launches, waits for the battle screen and hands over to one of two loops, a mixed long
 * run or a repeated round of actions that save. Both loops lean on tend(), which clears whatever
 * stands in front of the battle page and says whether taps make sense yet. Due times are absolute
 * frame counts of the session, and the random choices come from one generator, so an added or
 * removed draw changes what follows it. A broken expectation goes to failure(), which notes it and
 * lets play go on.
 */
#include "tools/longplay/player.h"

#include <algorithm>
#include <cstdio>

#include "tools/longplay/run_figures.h"
#include "tools/play/saved_progress.h"
#include "tools/play/store_audit.h"
#include "tools/play/touch_points.h"

namespace pelmira::longplay {

using play::GameSnapshot;
using play::lostAcrossRelaunch;
using play::progressOf;
using play::SavedProgress;
using play::ScreenProbe;
using play::snapshotGame;
using play::unsavedProgress;

namespace {

constexpr double kHour = 3600.0;
// How long a launch may take to show a battle screen (splash, fade, the launch's own panels).
constexpr double kLaunchPatience = 30.0;

std::string indexed(const char* name, int i) {
  return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace

// The session is held by reference and must outlive the player; the options are copied.
Player::Player(play::PlaySession& session, const PlayerOptions& options)
    : session_(session), options_(options), rng_(options.seed) {}

// The end is counted from the session's frame zero, so the wait for the first battle uses up part
// of the hours.
void Player::play() {
  const int64_t end = framesOf(options_.hours * kHour);
  nextHour_ = framesOf(kHour);
  session_.launch();
  waitForBattle();
  if (options_.profile == Profile::Saves) {
    playSaves(end);
  } else {
    playLong(end);
  }
  checkStore("at the end");
}

void Player::playLong(int64_t end) {
  const int64_t start = session_.framesPlayed();
  nextShop_ = start + framesOf(60.0);
  nextHeader_ = start + framesBetween(300.0, 1200.0);
  nextAway_ = start + framesBetween(900.0, 2700.0);
  nextRelaunch_ =
      start + framesBetween(options_.relaunchHoursLow * kHour, options_.relaunchHoursHigh * kHour);
  while (playingOn(end)) {
    const int64_t now = session_.framesPlayed();
    const Readiness readiness = tend();
    // Relaunching and going away ask only for a battle, so they can also strike while tend()
    // reports Busy, for instance during a defeat. The shop, header and burst branches come after
    // the Busy test because they need a battle page that takes taps. Each next due time is counted
    // from the end of the action, so late ones do not pile up.
    if (now >= nextRelaunch_ && snapshotGame().battle()) {
      relaunch();
      nextRelaunch_ = session_.framesPlayed() +
                      framesBetween(options_.relaunchHoursLow * kHour, options_.relaunchHoursHigh * kHour);
    } else if (now >= nextAway_ && snapshotGame().battle()) {
      goAway();
      nextAway_ = session_.framesPlayed() + framesBetween(900.0, 2700.0);
    } else if (readiness == Readiness::Busy) {
      // Some Busy results come back without a frame having passed; without this step the loop
      // could spin on an unchanged screen.
      session_.frames(framesOf(0.5));
    } else if (now >= nextShop_) {
      shopRound();
      nextShop_ = session_.framesPlayed() + framesOf(60.0);
    } else if (now >= nextHeader_) {
      pressHeaderButton(std::uniform_int_distribution<int>(0, 4)(rng_));
      nextHeader_ = session_.framesPlayed() + framesBetween(300.0, 1200.0);
    } else {
      burst();
    }
    noteHour();
  }
}

// With 24 hours and a restart limit of 60, a run that has seen a restart stops at 24 h; otherwise
// it goes on until one is counted or 60 h is reached. A limit below the hours changes nothing.
bool Player::playingOn(int64_t end) const {
  const int64_t now = session_.framesPlayed();
  if (now < end) return true;
  return options_.untilRestartHours && tally_.restarts == 0 &&
         now < framesOf(*options_.untilRestartHours * kHour);
}

void Player::playSaves(int64_t end) {
  constexpr double kDay = 24.0 * kHour;
  constexpr double kFullStockTime = 5.0 * 30.0 * 60.0;
  while (session_.framesPlayed() < end) {
    if (tend() == Readiness::Busy) {
      session_.frames(framesOf(0.5));
      continue;
    }
    shopRound();
    announce("tweet");
    session_.away(kDay);  // the daily reward is due again
    pressHeaderButton(0);
    announce("stock refill");
    session_.away(kFullStockTime);
    session_.frames(framesOf(61.0));  // the 60 s timer refills the stock, then saves
    if (tend() == Readiness::Ready) {
      announce("stock start");
      // The probe and snapshot are taken anew because tend() may have just started an acceleration
      // itself; the speed is then no longer 1 and this call returns at once.
      startAcceleration(ScreenProbe::take(), snapshotGame());
    }
    if (tend() == Readiness::Ready) resetStock();
    goAway();
    announce("60 s save");
    session_.frames(framesOf(61.0));
    noteHour();
  }
}

// Handles at most one obstacle per call and then returns Busy, since the tap has made the probe
// and snapshot out of date; the caller comes back for a fresh look. The pictures are tested before
// the game state because they take the tap that would otherwise reach the page.
Player::Readiness Player::tend() {
  tally_.viewsClosed += session_.closeSystemViews(rng_);
  const ScreenProbe probe = ScreenProbe::take();
  if (probe.screen() != "game" || probe.inTransition()) return Readiness::Busy;
  if (probe.shown("setumei")) {
    tapAndPause(play::kEmptySpot);  // the help picture takes the tap and closes
    ++tally_.helpClosed;
    return Readiness::Busy;
  }
  if (probe.shown("korekara")) {
    ++tally_.closingPictures;
    announce("restart");
    tapAndPause(play::kEmptySpot);
    waitForBattle();
    const GameSnapshot restarted = snapshotGame();
    // An absent flag does not equal false, so a restart whose defeat flag cannot be read counts as
    // a failure too.
    if (restarted.enemy_no == play::kEnemyCount && restarted.syouri_flg == false) {
      ++tally_.restarts;
    } else {
      failure("the closing picture's tap did not bring enemy 16 back (enemy " +
              std::to_string(restarted.enemy_no) + ")");
    }
    return Readiness::Busy;
  }
  const GameSnapshot game = snapshotGame();
  if (!game.battle()) return Readiness::Busy;
  tally_.highestEnemy = std::max(tally_.highestEnemy, game.enemy_no);
  if (game.syouri_flg.value_or(false)) return Readiness::Busy;  // the defeat sequence runs
  if (game.page_no.value_or(0) != 0) {
    tapAndPause(play::kBackButton);
    return Readiness::Busy;
  }
  if (probe.shown("bonus_enemy")) {
    tapChest(probe);
    return Readiness::Busy;
  }
  startAcceleration(probe, game);
  return Readiness::Ready;
}

// The bonus count is compared before any further frame is run, so a rise is put down to this tap.
// A chest that pays nothing still counts as tapped.
void Player::tapChest(const ScreenProbe& probe) {
  const std::optional<Point> chest = probe.position("bonus_enemy");
  if (!chest) return;
  const int32_t before = snapshotGame().bonus_cnt;
  announce("chest");
  session_.tap(*chest);
  ++tally_.chestsTapped;
  if (snapshotGame().bonus_cnt > before) ++tally_.chestsPaid;
  session_.frames(framesBetween(0.2, 0.5));
}

void Player::startAcceleration(const ScreenProbe& probe, const GameSnapshot& game) {
  // Absent values fall back to 0 and -1, which fail these tests, so nothing is tapped when the
  // speed or page is unknown.
  if (game.speed.value_or(0.0f) != 1.0f || game.page_no.value_or(-1) != 0) return;
  if (session_.framesPlayed() < nextStockTry_) return;
  for (int i = 0; i < play::kStockIconCount; ++i) {
    if (!probe.shown(indexed("sp_ferver", i))) continue;
    session_.tap(play::stockPoint(i));
    if (snapshotGame().speed.value_or(0.0f) == 2.0f) {
      ++tally_.accelerations;
    } else {
      ++tally_.stockTapsIgnored;
      // An ignored tap holds back further tries for 60 s of game time; otherwise each pass through
      // tend() would tap the same icon again.
      nextStockTry_ = session_.framesPlayed() + framesOf(60.0);
    }
    session_.frames(framesBetween(0.2, 0.5));
    return;
  }
}

// One probe serves the whole burst, so the loop ends early once that probe is no longer current or
// a transition begins. Without an enemy to aim at, a second passes instead, which keeps the main
// loop moving.
void Player::burst() {
  const ScreenProbe probe = ScreenProbe::take();
  const std::optional<Point> centre = probe.position("enemy");
  const std::optional<Size> half = probe.halfPicture("enemy");
  if (!centre || !half) {
    session_.frames(framesOf(1.0));
    return;
  }
  std::uniform_real_distribution<float> spread(-0.4f, 0.4f);
  const int taps = std::uniform_int_distribution<int>(3, 15)(rng_);
  for (int i = 0; i < taps && probe.current() && !probe.inTransition(); ++i) {
    // Offsets reach 0.4 of the half size: with a half width of 100, taps land within 40 of the
    // centre. The braces fix the order of the two draws, x before y, which keeps a seed's run
    // repeatable.
    session_.tap({centre->x + spread(rng_) * half->width, centre->y + spread(rng_) * half->height});
    ++tally_.enemyTaps;
    session_.frames(std::uniform_int_distribution<int64_t>(5, 9)(rng_));
  }
  session_.frames(framesBetween(0.5, 3.0));
}

// The button indexes both the header names and the five press counters and is not checked here, so
// callers must pass 0 to 4. A button without a position is skipped uncounted.
void Player::pressHeaderButton(int button) {
  const ScreenProbe probe = ScreenProbe::take();
  const std::optional<Point> where = probe.position(play::kHeaderButtons[static_cast<std::size_t>(button)]);
  if (!where) return;
  tapAndPause(*where);
  ++tally_.headerPresses[static_cast<std::size_t>(button)];
  session_.frames(framesOf(1.0));
  tally_.viewsClosed += session_.closeSystemViews(rng_);
}

void Player::resetStock() {
  announce("stock reset");
  tapAndPause(play::tabPoint(play::kOtherTab));
  tapAndPause(play::rowPoint(play::kOtherPageKskTimeRow));
  if (ScreenProbe::take().shown(indexed("menu2_bg", play::kKskTimeResetRow))) {
    tapAndPause(play::rowPoint(play::kKskTimeResetRow));
    ++tally_.stockResets;
  }
  // Both steps back are taken whether or not the reset row was shown, because two pages were
  // opened on the way in.
  tapAndPause(play::kBackButton);  // to the other page
  tapAndPause(play::kBackButton);  // to the battle
}

void Player::goAway() {
  announce("background");
  session_.deliver(LifecycleEvent::ResignActive);
  session_.deliver(LifecycleEvent::EnterBackground);
  ++tally_.backgrounds;
  const GameSnapshot game = snapshotGame();
  if (game.battle()) {
    // The store is read after the background event and before time passes, so it shows what
    // entering the background saved.
    const play::StoreReading store = play::readStoreFile(session_.storeFile());
    for (const std::string& line : unsavedProgress(progressOf(game), progressOf(store.values))) {
      failure("after entering the background, " + line);
    }
  }
  session_.away(std::uniform_real_distribution<double>(60.0, 1800.0)(rng_));
  session_.deliver(LifecycleEvent::EnterForeground);
  session_.deliver(LifecycleEvent::BecomeActive);
}

// Compares three states: the running game, the store file just before the process ends, and the
// game after the launch. The first two must be read before the session relaunches. Only when the
// player left first must the store already hold everything; after a sudden death, progress since
// the last save may be missing from it.
void Player::relaunch() {
  announce("relaunch");
  // Half the time the player leaves first (the game saves), half the time the process just dies.
  const bool leftFirst = std::bernoulli_distribution(0.5)(rng_);
  if (leftFirst) {
    session_.deliver(LifecycleEvent::ResignActive);
    session_.deliver(LifecycleEvent::EnterBackground);
  }
  const SavedProgress before = progressOf(snapshotGame());
  checkStore("before a relaunch");
  const SavedProgress stored = progressOf(play::readStoreFile(session_.storeFile()).values);
  if (leftFirst) {
    for (const std::string& line : unsavedProgress(before, stored))
      failure("after entering the background, " + line);
  }
  session_.relaunch();
  ++tally_.relaunches;
  waitForBattle();
  for (const std::string& line : lostAcrossRelaunch(before, stored, progressOf(snapshotGame())))
    failure(line);
}

// Also used after the closing picture. Running out of patience records a failure and returns, so
// callers cannot assume a battle afterwards.
void Player::waitForBattle() {
  const int64_t deadline = session_.framesPlayed() + framesOf(kLaunchPatience);
  while (session_.framesPlayed() < deadline) {
    tally_.viewsClosed += session_.closeSystemViews(rng_);
    const GameSnapshot game = snapshotGame();
    if (game.battle() && !game.transition) return;
    session_.frames(framesOf(0.5));
  }
  failure("no battle screen " + std::to_string(static_cast<int>(kLaunchPatience)) + " s after a launch");
}

void Player::tapAndPause(Point p) {
  session_.tap(p);
  session_.frames(framesBetween(0.2, 0.6));
}

void Player::announce(const char* phase) {
  if (options_.profile != Profile::Saves) return;
  std::printf("phase %s\n", phase);
  // Flushed so that a reader on a pipe has the phase name before the action starts, even if the
  // process is killed during it.
  std::fflush(stdout);
}

// Both ends can be drawn, and low must not exceed high, as the distribution requires.
int64_t Player::framesBetween(double lowSeconds, double highSeconds) {
  return std::uniform_int_distribution<int64_t>(framesOf(lowSeconds), framesOf(highSeconds))(rng_);
}

void Player::failure(const std::string& what) {
  ++tally_.failureCount;
  // The count goes on rising while the list stops at its limit: after 45 failures failureCount is
  // 45 and 40 texts are kept.
  if (tally_.failures.size() >= PlayTally::kFailuresKept) return;
  char when[32];
  std::snprintf(when, sizeof when, "%.1f h: ", session_.gameSeconds() / kHour);
  tally_.failures.push_back(when + what);
}

void Player::checkStore(const char* when) {
  const play::StoreReading store = play::readStoreFile(session_.storeFile());
  if (!store.readable) {
    failure(std::string("the store cannot be read ") + when + ": " + store.error);
    // Without a readable store there are no values to judge, so the rest of the check is skipped.
    return;
  }
  if (store.integrity != "ok")
    failure(std::string("the store fails its integrity check ") + when + ": " + store.integrity);
  for (const std::string& line : play::impossibleValues(store.values)) {
    failure(std::string("the store holds what play cannot produce ") + when + ": " + line);
  }
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(session_.dataDir(), ec)) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      failure(std::string("a store file was set aside ") + when + ": " + entry.path().filename().string());
    }
  }
}

void Player::noteHour() {
  if (session_.framesPlayed() < nextHour_) return;
  if (!tally_.memoryAtHour1) {
    tally_.memoryAtHour1 = readMemory();
  } else if (!tally_.memoryAtHour2) {
    tally_.memoryAtHour2 = readMemory();
  }
  if (options_.progress) {
    const GameSnapshot game = snapshotGame();
    const MemoryReading memory = readMemory();
    std::fprintf(
        stderr,
        "longplay: %.0f h, enemy %d, coins %lld, units %d, items %d, %lld purchases, resident %lld KiB, "
        "peak %lld KiB, private resident %lld KiB, game heap %lld KiB\n",
        session_.gameSeconds() / kHour, game.enemy_no, static_cast<long long>(game.goald),
        game.cnt[1] + game.cnt[2] + game.cnt[3] + game.cnt[4] + game.cnt[5], game.itemsOwned(),
        static_cast<long long>(tally_.purchases()), static_cast<long long>(memory.residentKiB),
        static_cast<long long>(memory.peakKiB), static_cast<long long>(memory.privateKiB),
        static_cast<long long>(memory.gameHeapKiB));
  }
  // Adding to the old mark keeps the marks on whole hours however late a call comes. The mark
  // moves one hour per call, so a long jump is caught up over several calls.
  nextHour_ += framesOf(kHour);
}

}  // namespace pelmira::longplay
