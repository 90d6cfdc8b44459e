// Saved values that no play can leave behind are bad rows: named once on stderr, read as absent,
// the file copied aside first. Counts and levels above what the shop sells stay as they are.
#include "progress/saved_value_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/store/user_defaults.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"

namespace pelmira {
namespace {

struct SavedValue {
  const char* key;
  int32_t value;
  bool playable;
};

void PrintTo(const SavedValue& c, std::ostream* out) {
  *out << c.key << " = " << c.value;
}

const SavedValue kValues[] = {
    {"key_item_sensi_1", 0, true},
    {"key_item_sensi_1", 1, true},
    {"key_item_bonus_3", 100, false},
    {"key_item_ksk_2", 15, false},
    {"key_item_tap_1", -1, false},
    {"key_item_madou_3", 2, false},
    {"key_korvel_kbn_cnt_1", 0, true},
    {"key_korvel_kbn_cnt_2", -1, false},
    {"key_korvel_kbn_cnt_6", -2147483647, false},
    {"key_korvel_kbn_cnt_3", 1000000, true},  // above the cap: the cover handles it
    {"key_korvel_kbn_lv_1", 1, true},
    {"key_korvel_kbn_lv_1", 0, false},
    {"key_korvel_kbn_lv_6", -5, false},
    {"key_korvel_kbn_lv_4", 500, true},  // above level 50
    // Not a kind's key, or not judged at all.
    {"key_korvel_kbn_cnt_7", -1, true},
    {"key_korvel_kbn_lv_0", 0, true},
    {"key_tap_cnt", -1, true},
    {"key_goald_2", -3, true},
};

class SavedValueCheck : public ::testing::TestWithParam<SavedValue> {};

TEST_P(SavedValueCheck, JudgesTheValueAsTheGameReadsIt) {
  const SavedValue& c = GetParam();
  EXPECT_EQ(isPlayableSavedValue(c.key, StoreValue::ofInteger(c.value)), c.playable);
  // A float reads as its integer part (truncated toward zero).
  const float fraction = c.value < 0 ? -0.25f : 0.25f;
  EXPECT_EQ(isPlayableSavedValue(c.key, StoreValue::ofFloat(static_cast<float>(c.value) + fraction)),
            c.playable);
}

INSTANTIATE_TEST_SUITE_P(Table, SavedValueCheck, ::testing::ValuesIn(kValues));

size_t occurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// The store the game opens applies the check: every value of the table at once, in one store.
TEST(SavedValueCheckInTheStore, UnplayableValuesAreBadRowsAndTheOthersStay) {
  std::map<std::string, SavedValue> last;  // one row per key: the table's last value for it
  for (const SavedValue& c : kValues) last.insert_or_assign(c.key, c);
  testing::TempFolder dir;
  {
    UserDefaults store(dir.path());
    for (const auto& [key, c] : last) store.setInteger(c.value, key);
    ASSERT_TRUE(store.synchronize());
  }
  ::testing::internal::CaptureStderr();
  UserDefaults store(dir.path(), UserDefaults::kDefaultBusyTimeout, isPlayableSavedValue);
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_NE(message.find("bad-rows"), std::string::npos) << message;
  for (const auto& [key, c] : last) {
    EXPECT_EQ(store.valueForKey(key).has_value(), c.playable) << key;
    EXPECT_EQ(occurrences(message, "\"" + key + "\""), c.playable ? 0u : 1u) << key << " in: " << message;
  }
}

// The game itself installs the check: a flag of 100 written into a saved game is gone at its next
// launch, and a count above the cap (the warrior's is 14) stays.
TEST(SavedValueCheckInTheStore, TheGameDropsAnUnplayableFlagAtLaunch) {
  testing::HeadlessRunner runner;
  testing::HeadlessOptions options;
  options.clock = 1780000000;
  const testing::HeadlessRun run = runner.run(
      "launch\nwait 3\nset int key_item_bonus_1 100\nset int key_korvel_kbn_cnt_2 20\nrelaunch\nwait 3\n"
      "dump store\n",
      options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.dump(0).has("key_item_bonus_1")) << run.out;
  EXPECT_EQ(run.dump(0)["key_korvel_kbn_cnt_2"]["value"].asInt(), 20);
  EXPECT_EQ(occurrences(run.err, "\"key_item_bonus_1\" (100)"), 1u) << run.err;
}

}  // namespace
}  // namespace pelmira
