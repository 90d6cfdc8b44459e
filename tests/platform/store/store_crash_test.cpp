// A process killed at any moment keeps exactly what it synchronized, and never leaves a store
// that fails to open.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/user_defaults.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::fileNames;
using testing::startChild;
using testing::TempFolder;
using testing::waitChild;

// The keys of the game's full save.
const std::vector<std::string> kIntegerKeys = {
    "key_korvel_kbn_cnt_1", "key_korvel_kbn_cnt_2", "key_korvel_kbn_cnt_3", "key_korvel_kbn_cnt_4",
    "key_korvel_kbn_cnt_5", "key_korvel_kbn_cnt_6", "key_korvel_kbn_lv_1",  "key_korvel_kbn_lv_2",
    "key_korvel_kbn_lv_3",  "key_korvel_kbn_lv_4",  "key_korvel_kbn_lv_5",  "key_korvel_kbn_lv_6",
    "key_tap_cnt",          "key_damage_1",         "key_damage_2",         "key_goald_1",
    "key_goald_2",          "key_enemy_no",         "key_enemy_hp_1",       "key_enemy_hp_2",
    "key_ferver_cnt",       "key_bonus_cnt",
};
const std::vector<std::string> kDateKeys = {"key_ferver_date", "key_end_date"};
const std::vector<std::string> kFloatKeys = {"key_se_vol", "key_bgm_vol"};

// One full save in which every value says which round wrote it.
void saveRound(UserDefaults& store, int round) {
  // Sets the values without synchronizing; that is the caller's step. Round 3 writes 3 to the
  // integers, 3.5 to the dates and 3.0 to the floats, so values from two different rounds cannot
  // pass for one save.
  for (const auto& key : kIntegerKeys) store.setInteger(round, key);
  for (const auto& key : kDateKeys) store.setDate(round + 0.5, key);
  for (const auto& key : kFloatKeys) store.setFloat(static_cast<float>(round), key);
  store.setInteger(round, "round");
}

// The round of the last complete save, or a failure when the keys disagree (a torn save).
::testing::AssertionResult savedRound(const UserDefaults& store, int& round) {
  // `round` is set even when the result is a failure. 0 stands for "no save yet", which works
  // because saveUntilKilled counts up before it writes and so starts at 1.
  round = store.integerForKey("round");
  if (round == 0) {
    // Before the first complete save the store must be entirely empty. Other keys without "round"
    // mean that part of a save got through.
    if (!store.entries().empty()) return ::testing::AssertionFailure() << "keys without a round";
    return ::testing::AssertionSuccess();
  }
  // If "round" says 5 and key_tap_cnt still says 4, the save was torn and the key is named in the
  // failure.
  for (const auto& key : kIntegerKeys) {
    if (store.integerForKey(key) != round)
      return ::testing::AssertionFailure() << key << " torn at " << round;
  }
  for (const auto& key : kDateKeys) {
    // Exact comparison works here because a small whole number plus 0.5 has an exact double value.
    if (store.dateForKey(key) != round + 0.5)
      return ::testing::AssertionFailure() << key << " torn at " << round;
  }
  for (const auto& key : kFloatKeys) {
    if (store.floatForKey(key) != static_cast<float>(round)) {
      return ::testing::AssertionFailure() << key << " torn at " << round;
    }
  }
  return ::testing::AssertionSuccess();
}

// True for an empty folder as well, since the names are allowed and not required. A file set aside
// or a copy of bad rows makes it false.
bool onlyTheStore(const std::filesystem::path& folder) {
  for (const auto& name : fileNames(folder)) {
    if (name != "defaults.sqlite3" && name != "defaults.sqlite3-wal" && name != "defaults.sqlite3-shm")
      return false;
  }
  return true;
}

TEST(StoreCrash, AKilledProcessKeepsWhatItSynchronizedAndLosesTheRest) {
  TempFolder dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = startChild([&] {
    close(ready[0]);
    UserDefaults store(dir.path());
    store.setInteger(1, "key_tap_cnt");
    store.setFloat(0.5f, "key_bgm_vol");
    store.setDate(1000.0, "key_ferver_date");
    // This save draws the line: the values set above must survive the kill, and the changes below
    // must not.
    if (!store.synchronize()) return 3;
    store.setInteger(2, "key_tap_cnt");
    store.setInteger(7, "key_bonus_cnt");
    store.removeObjectForKey("key_bgm_vol");
    store.setDate(2000.0, "key_ferver_date");
    // The byte is sent after the last unsaved change, so the parent cannot kill the child before
    // those changes have been made.
    if (write(ready[1], "r", 1) != 1) return 4;
    // The child waits rather than returns, so that the kill meets a live store with changes
    // pending and no destructor gets to run.
    for (;;) pause();
  });
  // With the parent's copy of the write end closed, the read below returns 0 if the child dies
  // early, instead of blocking for good.
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  const int status = waitChild(child);
  // Rules out a child that ended by itself with 3 or 4, in which case the checks below would prove
  // nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  UserDefaults after(dir.path());
  EXPECT_EQ(after.integerForKey("key_tap_cnt"), 1);
  EXPECT_EQ(after.floatForKey("key_bgm_vol"), 0.5f);
  EXPECT_EQ(after.dateForKey("key_ferver_date"), 1000.0);
  EXPECT_FALSE(after.valueForKey("key_bonus_cnt"));
}

// Saves round after round until killed, reopening the store every few rounds so that kills also
// land in opening and in the checkpoint of closing. Reports each round once it is synchronized.
int saveUntilKilled(const std::filesystem::path& folder, int reportFd) {
  for (;;) {
    UserDefaults store(folder);
    // The count continues from what is on disk, so it keeps rising from one child to the next.
    int round = store.integerForKey("round");
    for (int i = 0; i < 4; ++i) {
      saveRound(store, ++round);
      if (!store.synchronize()) return 3;
      // The report follows the save, so a reported round is certainly committed. A kill between
      // the two leaves a round that is stored but not reported. An int is small enough for a pipe
      // to take it in one piece.
      if (write(reportFd, &round, sizeof round) != sizeof round) return 4;
    }
  }
}

TEST(StoreCrash, KillsAtRandomMomentsNeverTearASaveOrBreakTheFile) {
  constexpr int kKills = 200;
  TempFolder dir;
  // The fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
  int stored = 0;
  // The loop variable hides the function of the same name, which is why it is called as ::kill
  // below.
  for (int kill = 0; kill < kKills; ++kill) {
    // This holds for kills 0, 25, 50 and so on up to 175, eight starts from an empty folder.
    if (kill % 25 == 0) {  // now and then from no file at all, so that kills land in its creation
      for (const auto& name : fileNames(dir.path())) std::filesystem::remove(dir / name);
      stored = 0;
    }
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = startChild([&] {
      close(reports[0]);
      return saveUntilKilled(dir.path(), reports[1]);
    });
    // The reading loop further down ends at end of file, which comes once no process holds the
    // write end. Left open here, it would block forever.
    close(reports[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    const int status = waitChild(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed with status " << WEXITSTATUS(status);

    // Starts from the last known round, because a child may die before it reports. With 12 stored
    // and reports of 13 and 14, this becomes 14, and the file may hold 14 or 15.
    int synchronized = stored, reported = 0;
    while (read(reports[0], &reported, sizeof reported) == sizeof reported) synchronized = reported;
    close(reports[0]);

    ::testing::internal::CaptureStderr();
    UserDefaults check(dir.path());
    const std::string message = ::testing::internal::GetCapturedStderr();
    // Recovering from a kill has to be silent; a message would mean that the store found something
    // wrong with its file.
    ASSERT_EQ(message, "") << "after kill " << kill;
    ASSERT_TRUE(onlyTheStore(dir.path())) << "after kill " << kill;
    // Also updates `stored`, the starting point for the next kill.
    ASSERT_TRUE(savedRound(check, stored)) << "after kill " << kill;
    // Every synchronized round is kept; at most one more was committed but not yet reported.
    ASSERT_GE(stored, synchronized) << "after kill " << kill;
    ASSERT_LE(stored, synchronized + 1) << "after kill " << kill;
  }
}

TEST(StoreCrash, TwoProcessesSavingTogetherKeepEachOthersValues) {
  constexpr int kRounds = 100;
  TempFolder dir;
  // Both processes run this same code. Each has a key of its own, and they compete for "shared".
  auto saveRounds = [&](const char* ownKey) {
    UserDefaults store(dir.path());
    for (int round = 1; round <= kRounds; ++round) {
      store.setInteger(round, ownKey);
      store.setInteger(round, "shared");
      if (!store.synchronize()) return 3;
    }
    return 0;
  };
  // The child is started before the parent opens its store, because an SQLite connection must not
  // be carried across a fork.
  const pid_t child = startChild([&] { return saveRounds("child_round"); });
  // An EXPECT, so that the child is still waited for when the parent's saves fail.
  EXPECT_EQ(saveRounds("parent_round"), 0);
  const int status = waitChild(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  ::testing::internal::CaptureStderr();
  UserDefaults after(dir.path());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(onlyTheStore(dir.path()));
  EXPECT_EQ(after.integerForKey("child_round"), kRounds);
  // A save that wrote back everything it had loaded would return the other process's key to an
  // older round. Both keys at 100 show that this did not happen.
  EXPECT_EQ(after.integerForKey("parent_round"), kRounds);
  // Whichever process saves last, its final value is 100.
  EXPECT_EQ(after.integerForKey("shared"), kRounds);
}

}  // namespace
}  // namespace pelmira
