// The progress: what one process saves through a real store file the next one loads, key by key
// and type by type; the single saves; the per-kind arrays.
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/user_defaults.h"
#include "platform/system/clock.h"
#include "platform/system/virtual_clock.h"
#include "support/temp_folder.h"

namespace pelmira {
namespace {

// Whole and half seconds at this epoch are exact in a double, so saved dates can be compared with
// EXPECT_EQ.
constexpr double kStart = 1800000000.0;

// Gives each test its own store folder and a virtual clock. Both are reached through process-wide
// settings, so a Progress made in a test picks them up without being handed them.
class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<VirtualClock>(kStart);
    Clock::setShared(clock);
    UserDefaults::setStandardFolder(folder.path());
  }
  void TearDown() override {
    // The standard folder is unset while the temporary one still exists, since members are
    // destroyed after TearDown.
    UserDefaults::setStandardFolder(std::nullopt);
    Clock::setShared(nullptr);
  }

  // The keys on disk with their types, as a second process would find them.
  std::map<std::string, StoreType> typesOnDisk() const {
    // A separate store object on the same folder sees what has reached the file, not what the
    // standard store still holds in memory.
    UserDefaults disk(folder.path());
    std::map<std::string, StoreType> out;
    for (const auto& e : disk.entries()) out.emplace(e.key, e.value.type());
    return out;
  }

  testing::TempFolder folder{"pelmira-progress"};
  std::shared_ptr<VirtualClock> clock;
};

// A value in every field that is saved, each distinct, the amounts across the pair's boundary.
void fillEveryField(Progress& p) {
  // Kinds count from 0 here, but their keys on disk count from 1: kind 0 is saved under
  // key_korvel_kbn_cnt_1.
  for (int k = 0; k < kKindCount; ++k) {
    p.setCnt(k, 10 + k);
    p.setLv(k, 20 + k);
  }
  p.setTap_cnt(1234);
  // Three amounts exceed nine digits and are split over two integer keys: this one as 999999999
  // and 999999999, -1500000000 as -500000000 and -1, 3000000001 as 1 and 3.
  p.setAll_damage(999999999999999999);
  p.setGoald(-1500000000);
  p.setEnemy_no(7);
  p.setEnemy_hp(3000000001);
  p.setFerver_cnt(4);
  p.setFerver_date(kStart - 600.5);
  p.setBonus_cnt(77);
  p.setSe_vol(0.0f);
  p.setBgm_vol(0.5f);
}

TEST_F(ProgressStore, WhatOneProcessSavesTheNextLoadsWithEveryKeyInItsType) {
  Progress saved;
  // The first-launch values go in before the fields are filled, so that they can't overwrite the
  // test's own. The call returns true on an empty store and false once the next process finds the
  // values there.
  ASSERT_TRUE(saved.writeFirstLaunchValuesIfDue());
  fillEveryField(saved);
  clock->moveWallClock(30.0);
  saved.dataSave();
  clock->moveWallClock(5.0);
  // This comes 5 s after the full save and no other save follows, so the date must reach the file
  // by this call alone.
  saved.saveTweetReward(clock->wallClock());

  // The maps are compared whole, so a missing key, an extra key or a changed type fails. A key
  // saved in another type would matter to the next process even if its number were right.
  std::map<std::string, StoreType> expected{
      {"key_init_kbn", StoreType::Integer},   {"key_bgm_vol", StoreType::Float},
      {"key_se_vol", StoreType::Float},       {"key_tap_cnt", StoreType::Integer},
      {"key_damage_1", StoreType::Integer},   {"key_damage_2", StoreType::Integer},
      {"key_goald_1", StoreType::Integer},    {"key_goald_2", StoreType::Integer},
      {"key_enemy_no", StoreType::Integer},   {"key_enemy_hp_1", StoreType::Integer},
      {"key_enemy_hp_2", StoreType::Integer}, {"key_ferver_cnt", StoreType::Integer},
      {"key_ferver_date", StoreType::Date},   {"key_end_date", StoreType::Date},
      {"key_play_cnt", StoreType::Integer},   {"key_review", StoreType::Integer},
      {"key_tweet_date", StoreType::Date},    {"key_bonus_cnt", StoreType::Integer},
      {"key_version", StoreType::Float},
  };
  for (int k = 1; k <= kKindCount; ++k) {
    expected.emplace("key_korvel_kbn_cnt_" + std::to_string(k), StoreType::Integer);
    expected.emplace("key_korvel_kbn_lv_" + std::to_string(k), StoreType::Integer);
  }
  EXPECT_EQ(typesOnDisk(), expected);

  // Dropping the standard store forces the next fetch to read the file; otherwise the values could
  // come from memory and prove nothing about the disk.
  UserDefaults::resetStandard();  // the process ends; the next one reads the file
  Progress loaded;
  EXPECT_FALSE(loaded.writeFirstLaunchValuesIfDue());
  loaded.reloadAndMigrate();
  loaded.load();
  for (int k = 0; k < kKindCount; ++k) {
    EXPECT_EQ(loaded.getCnt(k), saved.getCnt(k)) << "kind " << k;
    EXPECT_EQ(loaded.getLv(k), saved.getLv(k)) << "kind " << k;
  }
  // The fill leaves this field alone, so the 1 comes from the first-launch write.
  EXPECT_EQ(loaded.init_kbn(), 1);
  EXPECT_EQ(loaded.tap_cnt(), saved.tap_cnt());
  EXPECT_EQ(loaded.all_damage(), saved.all_damage());
  EXPECT_EQ(loaded.goald(), saved.goald());
  EXPECT_EQ(loaded.enemy_no(), saved.enemy_no());
  EXPECT_EQ(loaded.enemy_hp(), saved.enemy_hp());
  EXPECT_EQ(loaded.ferver_cnt(), saved.ferver_cnt());
  EXPECT_EQ(loaded.ferver_date(), saved.ferver_date());
  EXPECT_EQ(loaded.end_date(), kStart + 30.0);  // the time of the save, not the one in memory
  EXPECT_EQ(loaded.tweet_date(), kStart + 35.0);
  EXPECT_EQ(loaded.bonus_cnt(), saved.bonus_cnt());
  EXPECT_EQ(loaded.se_vol(), saved.se_vol());
  EXPECT_EQ(loaded.bgm_vol(), saved.bgm_vol());
  EXPECT_EQ(loaded.review(), 0);
}

TEST_F(ProgressStore, SingleSavesWriteOnlyTheirKeysAndSynchronize) {
  Progress p;
  fillEveryField(p);
  p.saveVolumes();  // no store fetched yet: nothing is written
  EXPECT_TRUE(typesOnDisk().empty());

  // Unlike saveVolumes, this save works without an earlier fetch. Afterwards the same saveVolumes
  // call that wrote nothing above does write its two keys.
  p.saveStock();
  using Types = std::map<std::string, StoreType>;
  EXPECT_EQ(typesOnDisk(),
            (Types{{"key_ferver_cnt", StoreType::Integer}, {"key_ferver_date", StoreType::Date}}));
  p.saveVolumes();
  EXPECT_EQ(typesOnDisk(), (Types{{"key_bgm_vol", StoreType::Float},
                                  {"key_ferver_cnt", StoreType::Integer},
                                  {"key_ferver_date", StoreType::Date},
                                  {"key_se_vol", StoreType::Float}}));
  UserDefaults::resetStandard();
  Progress next;
  next.load();
  EXPECT_EQ(next.ferver_cnt(), 4);
  EXPECT_EQ(next.ferver_date(), kStart - 600.5);
  // The amount was set in memory before both saves, so a nonzero value here would mean that a
  // single save had written more than its own keys.
  EXPECT_EQ(next.goald(), 0);  // not part of either save

  // The reset must save by itself: no save call stands between it and the new process that reads
  // the values back.
  next.resetStock(kStart + 9.0);
  EXPECT_EQ(next.ferver_cnt(), 0);
  EXPECT_EQ(next.ferver_date(), kStart + 9.0);
  UserDefaults::resetStandard();
  Progress after;
  after.load();
  EXPECT_EQ(after.ferver_cnt(), 0);
  EXPECT_EQ(after.ferver_date(), kStart + 9.0);
}

TEST(PerKindArrays, SettingOneKindLeavesTheOthers) {
  Progress p;
  for (int k = 0; k < 6; ++k) {
    p.setLv(k, 100 + k);
    p.setCnt(k, 200 + k);
  }
  // Kind 3 has neighbours on both sides, so a write that spills over either way shows up. The
  // levels and counts differ by 100, which also exposes a mix-up of the two arrays.
  p.setLv(3, 7);
  p.setCnt(3, 8);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(p.getLv(k), k == 3 ? 7 : 100 + k);
    EXPECT_EQ(p.getCnt(k), k == 3 ? 8 : 200 + k);
  }
}

TEST(PerKindArrays, StartAtZero) {
  Progress p;
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(p.getLv(k), 0);
    EXPECT_EQ(p.getCnt(k), 0);
  }
}

}  // namespace
}  // namespace pelmira
