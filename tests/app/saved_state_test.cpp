// The saved state through launches: first-launch values, reload, version migration and dataSave.
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <optional>
#include <string>

#include "app/app_controller.h"
#include "platform/store/user_defaults.h"
#include "platform/system/calendar.h"
#include "support/app_test_env.h"

namespace pelmira {
namespace {

using Store = std::map<std::string, StoreValue>;

// What is on disk (a second instance reads the file, so only synchronized values show).
Store storeOnDisk(const std::filesystem::path& folder) {
  UserDefaults disk(folder);
  Store out;
  // The map sorts by key, so comparing two stores does not depend on the order of entries in the
  // file.
  for (const auto& e : disk.entries()) out.emplace(e.key, e.value);
  return out;
}

// Writes a store as an earlier run would have left it.
void prepareStore(const std::filesystem::path& folder, const std::function<void(UserDefaults&)>& write) {
  // Has its own instance on the folder, so it must run before the launch reads the file.
  UserDefaults d(folder);
  write(d);
  // In a helper, ASSERT returns from the helper only: the test is marked as failed but its body
  // carries on.
  ASSERT_TRUE(d.synchronize());
}

// The complete store after a first launch at the given time. It is compared as a whole, so a key
// added to or dropped from the first-launch values has to be changed here as well.
Store firstLaunchStore(double now) {
  Store s;
  s.emplace("key_init_kbn", StoreValue::ofInteger(1));
  s.emplace("key_bgm_vol", StoreValue::ofFloat(0.5f));
  s.emplace("key_se_vol", StoreValue::ofFloat(0.5f));
  // The stored keys count from 1 to 6, while the progress object's getters and setters count from
  // 0.
  for (int k = 1; k <= 6; ++k) {
    s.emplace("key_korvel_kbn_cnt_" + std::to_string(k), StoreValue::ofInteger(0));
    s.emplace("key_korvel_kbn_lv_" + std::to_string(k), StoreValue::ofInteger(1));
  }
  s.emplace("key_tap_cnt", StoreValue::ofInteger(0));
  // Large amounts are split over two keys: _1 holds the remainder after dividing by 1000000000 and
  // _2 holds the number of whole billions.
  s.emplace("key_damage_1", StoreValue::ofInteger(0));
  s.emplace("key_damage_2", StoreValue::ofInteger(0));
  s.emplace("key_goald_1", StoreValue::ofInteger(0));
  s.emplace("key_goald_2", StoreValue::ofInteger(0));
  s.emplace("key_enemy_no", StoreValue::ofInteger(1));
  s.emplace("key_enemy_hp_1", StoreValue::ofInteger(200000));
  s.emplace("key_enemy_hp_2", StoreValue::ofInteger(0));
  s.emplace("key_ferver_cnt", StoreValue::ofInteger(0));
  s.emplace("key_ferver_date", StoreValue::ofDate(now));
  s.emplace("key_end_date", StoreValue::ofDate(now));
  s.emplace("key_play_cnt", StoreValue::ofInteger(1));  // written as 0, then this launch counted
  s.emplace("key_review", StoreValue::ofInteger(0));
  // Dated a day back, so the daily tweet reward is already due on the day of the first launch.
  s.emplace("key_tweet_date", StoreValue::ofDate(Calendar::oneDayEarlier(now)));
  s.emplace("key_bonus_cnt", StoreValue::ofInteger(0));
  s.emplace("key_version", StoreValue::ofFloat(1.2f));
  return s;
}

TEST(FirstLaunch, WritesExactlyTheFirstLaunchValuesAndAsksForTheHelpPicture) {
  testing::AppTestEnv env;
  const double now = env.clock().wallClock();
  ASSERT_TRUE(env.launch());

  // Comparing whole maps also catches keys that should not have been written.
  EXPECT_EQ(storeOnDisk(env.dataFolder()), firstLaunchStore(now));
  const AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().init_kbn(), 1);
  // This flag is the request for the help picture; the next launch leaves it false.
  EXPECT_TRUE(app.setumei_flg());
  EXPECT_EQ(app.progress().tweet_date(), Calendar::oneDayEarlier(now));
  EXPECT_FLOAT_EQ(app.progress().bgm_vol(), 0.5f);
  EXPECT_FLOAT_EQ(app.progress().se_vol(), 0.5f);
  EXPECT_EQ(app.progress().review(), 0);
  // The game values are left for the battle screen to load.
  EXPECT_EQ(app.progress().enemy_no(), 0);
  // The store already holds level 1 for this entry, but the copy in memory is still 0.
  EXPECT_EQ(app.progress().getLv(0), 0);
}

TEST(FirstLaunch, IsNotRepeatedByTheNextLaunch) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  // A value no first launch writes: if the first-launch step ran again, it would put this back to
  // 1.
  AppController::shared().progress().defaults()->setInteger(7, "key_enemy_no");
  // The relaunch reads the file, so the change has to reach the disk first.
  AppController::shared().progress().defaults()->synchronize();
  // Makes the two launches an hour apart, so a rewritten end date would differ from the original
  // one.
  env.clock().moveWallClock(3600);
  ASSERT_TRUE(env.relaunch());

  const Store disk = storeOnDisk(env.dataFolder());
  EXPECT_EQ(disk.at("key_enemy_no"), StoreValue::ofInteger(7));
  // Subtracting the hour gives the time of the first launch, which the second one must have left
  // alone.
  EXPECT_EQ(disk.at("key_end_date"), StoreValue::ofDate(env.clock().wallClock() - 3600));
  EXPECT_FALSE(AppController::shared().setumei_flg());
  EXPECT_EQ(AppController::shared().progress().init_kbn(), 1);
}

TEST(FirstLaunch, RunsAgainWheneverTheMarkerReadsZeroButLeavesOtherKeys) {
  testing::AppTestEnv env;
  prepareStore(env.dataFolder(), [](UserDefaults& d) {
    // The marker is present but 0, and is treated like one that was never written.
    d.setInteger(0, "key_init_kbn");
    d.setInteger(9, "key_enemy_no");
    // Not among the first-launch values, so it must survive, while the enemy number goes from 9
    // back to 1.
    d.setInteger(1, "key_item_sensi_1");
  });
  ASSERT_TRUE(env.launch());
  const Store disk = storeOnDisk(env.dataFolder());
  EXPECT_EQ(disk.at("key_enemy_no"), StoreValue::ofInteger(1));
  EXPECT_EQ(disk.at("key_item_sensi_1"), StoreValue::ofInteger(1));
}

TEST(Migration, FromVersion11FillsTheStockAndResetsTheReviewOnce) {
  testing::AppTestEnv env;
  // A store with its marker set, so the first-launch step is skipped and only the migration
  // applies. Stock, date and review differ from the values expected afterwards, which makes each
  // change visible.
  prepareStore(env.dataFolder(), [](UserDefaults& d) {
    d.setInteger(1, "key_init_kbn");
    d.setFloat(1.1f, "key_version");
    d.setFloat(0.5f, "key_bgm_vol");
    // The two volumes differ, so the checks below would notice if the migration reset or mixed
    // them up.
    d.setFloat(0.0f, "key_se_vol");
    d.setInteger(2, "key_ferver_cnt");
    d.setDate(1000.0, "key_ferver_date");
    d.setInteger(1, "key_review");
  });
  const double launchTime = env.clock().wallClock();
  ASSERT_TRUE(env.launch());

  Store disk = storeOnDisk(env.dataFolder());
  EXPECT_EQ(disk.at("key_version"), StoreValue::ofFloat(1.2f));
  // 5 is a full stock, and its date moves from 1000 to the time of this launch.
  EXPECT_EQ(disk.at("key_ferver_cnt"), StoreValue::ofInteger(5));
  EXPECT_EQ(disk.at("key_ferver_date"), StoreValue::ofDate(launchTime));
  EXPECT_EQ(disk.at("key_review"), StoreValue::ofInteger(0));
  EXPECT_EQ(AppController::shared().progress().review(), 0);
  EXPECT_FLOAT_EQ(AppController::shared().progress().bgm_vol(), 0.5f);
  EXPECT_FLOAT_EQ(AppController::shared().progress().se_vol(), 0.0f);

  // The launch after that finds a current store and changes nothing but the launch count.
  env.clock().moveWallClock(600);
  ASSERT_TRUE(env.relaunch());
  // The prepared store had no launch count, so the first launch made it 1 and this one 2. With
  // that single key adjusted, the whole store must match, so a migration repeated 600 seconds
  // later would show in the stock date.
  disk.at("key_play_cnt") = StoreValue::ofInteger(2);
  EXPECT_EQ(storeOnDisk(env.dataFolder()), disk);
}

// The parameter is the stored version; nullopt stands for a store without the key.
class MigrationBelow11 : public ::testing::TestWithParam<std::optional<float>> {};

TEST_P(MigrationBelow11, MutesInMemoryOnlyAndKeepsTheStoredVersion) {
  testing::AppTestEnv env;
  const std::optional<float> version = GetParam();
  prepareStore(env.dataFolder(), [&](UserDefaults& d) {
    d.setInteger(1, "key_init_kbn");
    if (version) d.setFloat(*version, "key_version");
    d.setFloat(0.5f, "key_bgm_vol");
    d.setFloat(0.5f, "key_se_vol");
  });
  // The stored version is never raised, so the second launch meets the same condition and has to
  // mute again.
  for (int launch = 0; launch < 2; ++launch) {
    ASSERT_TRUE(launch == 0 ? env.launch() : env.relaunch());
    EXPECT_EQ(AppController::shared().progress().bgm_vol(), 0.0f);
    EXPECT_EQ(AppController::shared().progress().se_vol(), 0.0f);
    const Store disk = storeOnDisk(env.dataFolder());
    // The count tells a missing key from a stored 0: a launch must not add a version where there
    // was none.
    EXPECT_EQ(disk.count("key_version"), version ? 1u : 0u);
    if (version) {
      EXPECT_EQ(disk.at("key_version"), StoreValue::ofFloat(*version));
    }
    // The zeros stay in memory. Writing them here would lose the player's own volumes.
    EXPECT_EQ(disk.at("key_bgm_vol"), StoreValue::ofFloat(0.5f));
    EXPECT_EQ(disk.at("key_se_vol"), StoreValue::ofFloat(0.5f));
    EXPECT_EQ(disk.count("key_ferver_cnt"), 0u);  // no migration step ran
  }
  // The sound engine got the muted volumes.
  bool sawMusicVolumeZero = false;
  for (const Json& call : CallLog::shared().calls()) {
    // dump() gives JSON text, so the op is compared with its quotes included. One matching call
    // anywhere in the log is enough.
    if (call["op"].dump() == "\"music_volume\"") sawMusicVolumeZero = call["value"].dump() == "0";
  }
  EXPECT_TRUE(sawMusicVolumeZero);
}

INSTANTIATE_TEST_SUITE_P(Versions, MigrationBelow11,
                         ::testing::Values(std::optional<float>(1.0f), std::nullopt));

// A way of storing key_review and the review value that a launch must read from it.
struct ReviewCase {
  const char* what;
  std::function<void(UserDefaults&)> write;
  int review;
};

void PrintTo(const ReviewCase& c, std::ostream* os) {
  *os << c.what;
}

class ReviewKey : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewKey, IsReadAsAFloatAndTruncated) {
  testing::AppTestEnv env;
  prepareStore(env.dataFolder(), [&](UserDefaults& d) {
    d.setInteger(1, "key_init_kbn");
    // The current version keeps the migration from running, which would reset the review before it
    // could be checked.
    d.setFloat(1.2f, "key_version");
    GetParam().write(d);
  });
  ASSERT_TRUE(env.launch());
  EXPECT_EQ(AppController::shared().progress().review(), GetParam().review) << GetParam().what;
}

// Truncation goes toward zero: 1.7 becomes 1 and -0.9 becomes 0, where rounding would give 2 and
// -1. 1e10 does not fit an int and is held at the largest one, since a plain conversion out of
// range is undefined in C++.
INSTANTIATE_TEST_SUITE_P(
    Values, ReviewKey,
    ::testing::Values(ReviewCase{"integer 1", [](UserDefaults& d) { d.setInteger(1, "key_review"); }, 1},
                      ReviewCase{"integer 0", [](UserDefaults& d) { d.setInteger(0, "key_review"); }, 0},
                      ReviewCase{"absent", [](UserDefaults&) {}, 0},
                      ReviewCase{"float 1.7", [](UserDefaults& d) { d.setFloat(1.7f, "key_review"); }, 1},
                      ReviewCase{"float -0.9", [](UserDefaults& d) { d.setFloat(-0.9f, "key_review"); }, 0},
                      ReviewCase{"float beyond int", [](UserDefaults& d) { d.setFloat(1e10f, "key_review"); },
                                 2147483647}));

// Fills the progress in memory with values that differ from the first-launch ones and saves
// nothing, so what a test then finds on disk comes from its own dataSave().
class DataSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.launch());
    AppController& app = AppController::shared();
    for (int k = 0; k < 6; ++k) {
      // Each index gets its own count and level, so a value saved under a neighbour's key would
      // show.
      app.progress().setCnt(k, 10 + k);
      app.progress().setLv(k, 20 + k);
    }
    app.progress().setTap_cnt(1234);
    // The largest amount with both halves at 999999999.
    app.progress().setAll_damage(999999999999999999);
    app.progress().setGoald(-1500000000);
    app.progress().setEnemy_no(16);
    app.progress().setEnemy_hp(3000000001);
    app.progress().setFerver_cnt(4);
    app.progress().setFerver_date(1600000000.5);
    // Deliberately not the clock's time, so the tests can tell which of the two is saved.
    app.progress().setEnd_date(1650000000.0);
    app.progress().setBonus_cnt(77);
    app.progress().setSe_vol(0.0f);
    app.progress().setBgm_vol(0.5f);
  }

  testing::AppTestEnv env;
};

TEST_F(DataSave, WritesEveryValueInMemoryAndSynchronizes) {
  AppController::shared().progress().dataSave();
  const Store disk = storeOnDisk(env.dataFolder());
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(disk.at("key_korvel_kbn_cnt_" + std::to_string(k + 1)), StoreValue::ofInteger(10 + k));
    EXPECT_EQ(disk.at("key_korvel_kbn_lv_" + std::to_string(k + 1)), StoreValue::ofInteger(20 + k));
  }
  EXPECT_EQ(disk.at("key_tap_cnt"), StoreValue::ofInteger(1234));
  EXPECT_EQ(disk.at("key_damage_1"), StoreValue::ofInteger(999999999));
  EXPECT_EQ(disk.at("key_damage_2"), StoreValue::ofInteger(999999999));
  // Division truncates toward zero, so both halves carry the sign: -1500000000 is -1 billion and
  // -500000000.
  EXPECT_EQ(disk.at("key_goald_1"), StoreValue::ofInteger(-500000000));
  EXPECT_EQ(disk.at("key_goald_2"), StoreValue::ofInteger(-1));
  EXPECT_EQ(disk.at("key_enemy_no"), StoreValue::ofInteger(16));
  // 3000000001 splits into 3 billions and a remainder of 1.
  EXPECT_EQ(disk.at("key_enemy_hp_1"), StoreValue::ofInteger(1));
  EXPECT_EQ(disk.at("key_enemy_hp_2"), StoreValue::ofInteger(3));
  EXPECT_EQ(disk.at("key_ferver_cnt"), StoreValue::ofInteger(4));
  EXPECT_EQ(disk.at("key_ferver_date"), StoreValue::ofDate(1600000000.5));
  // The save stamps the clock's time and does not use the 1650000000 held in memory.
  EXPECT_EQ(disk.at("key_end_date"), StoreValue::ofDate(env.clock().wallClock()));
  EXPECT_EQ(disk.at("key_bonus_cnt"), StoreValue::ofInteger(77));
  EXPECT_EQ(disk.at("key_se_vol"), StoreValue::ofFloat(0.0f));
  EXPECT_EQ(disk.at("key_bgm_vol"), StoreValue::ofFloat(0.5f));
}

TEST_F(DataSave, TwoSavesKeepTheLaterTimeAndLeaveEndDateInMemory) {
  AppController& app = AppController::shared();
  app.progress().dataSave();
  env.clock().moveWallClock(42.25);
  app.progress().dataSave();
  EXPECT_EQ(storeOnDisk(env.dataFolder()).at("key_end_date"), StoreValue::ofDate(env.clock().wallClock()));
  // Saving does not write its time back to the object, so the value in memory is still the one set
  // in SetUp.
  EXPECT_EQ(app.progress().end_date(), 1650000000.0);
}

TEST_F(DataSave, AnAmountBeyondThePairRangeIsSavedClamped) {
  AppController& app = AppController::shared();
  app.progress().setGoald(std::numeric_limits<int64_t>::max());
  app.progress().dataSave();
  const Store disk = storeOnDisk(env.dataFolder());
  // The largest 64-bit value holds 9223372036 billions, more than a 32-bit integer can store. Both
  // halves are therefore saved at their highest values instead of wrapping round.
  EXPECT_EQ(disk.at("key_goald_1"), StoreValue::ofInteger(999999999));
  EXPECT_EQ(disk.at("key_goald_2"), StoreValue::ofInteger(2147483647));
}

}  // namespace
}  // namespace pelmira
