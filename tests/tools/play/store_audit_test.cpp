// The outside judge of a saved store: a real first launch passes, and each value play cannot produce
// is named.
#include "tools/play/store_audit.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "tools/play/play_session.h"

namespace pelmira::play {
namespace {

using testing::TempFolder;

constexpr double kClock = 1780000000.0;

// The store a real first launch leaves, read back from its file.
std::map<std::string, StoreValue> firstLaunchStore() {
  TempFolder data("pelmira-audit");
  std::map<std::string, StoreValue> values;
  {
    PlaySession session(data.path(), 568, kClock);
    session.launch();
    session.seconds(2.5);
    // The file is read while the session is still alive, so the values must already have been
    // written without waiting for the game to end.
    const StoreReading reading = readStoreFile(session.storeFile());
    EXPECT_TRUE(reading.readable) << reading.error;
    EXPECT_EQ(reading.integrity, "ok");
    values = reading.values;
  }
  return values;
}

TEST(StoreAudit, AFirstLaunchStoreIsOnePlayReaches) {
  const std::map<std::string, StoreValue> values = firstLaunchStore();
  EXPECT_EQ(values.size(), 31u);
  // The streamed text is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(impossibleValues(values).empty()) << impossibleValues(values).front();
}

// A store with no keys at all passes, without complaints about missing ones. A store that has keys
// but not key_init_kbn does not, as a later test shows.
TEST(StoreAudit, AnEmptyStoreIsOnePlayReaches) {
  EXPECT_TRUE(impossibleValues({}).empty());
}

struct Change {
  const char* name;
  std::string key;
  std::optional<StoreValue> value;  // nothing removes the key
  const char* complaint;            // a part of the line naming the problem
};

// GoogleTest finds this by the argument's namespace and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

class StoreAuditChange : public ::testing::TestWithParam<Change> {};

TEST_P(StoreAuditChange, IsNamed) {
  // Static, so the game is launched once for all cases run in this process; each case changes its
  // own copy.
  static const std::map<std::string, StoreValue> base = firstLaunchStore();
  std::map<std::string, StoreValue> values = base;
  const Change& change = GetParam();
  if (change.value) {
    // Replaces the value of a present key and adds an absent one, which the unknown key case
    // needs.
    values.insert_or_assign(change.key, *change.value);
  } else {
    values.erase(change.key);
  }
  const std::vector<std::string> problems = impossibleValues(values);
  // One change must give one complaint: a second would mean that the audit blames a key that was
  // left alone. The check also guards front() below.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem named" : problems.back());
  EXPECT_NE(problems.front().find(change.complaint), std::string::npos) << problems.front();
  // The line must open with the first nine characters of the key. Nine are few enough to accept a
  // complaint about a value stored in two parts: key_goald_1 and key_goald_2 both shorten to
  // "key_goald".
  EXPECT_EQ(problems.front().rfind(change.key.substr(0, 9), 0), 0u) << problems.front();
}

const auto I = StoreValue::ofInteger;

// Most range cases sit just past a limit, such as 6 and -1 for 0..5 or 51 and 0 for 1..50, so a
// limit that is off by one is caught. The last argument turns each name into part of the test's
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreAuditChange,
    ::testing::Values(Change{"NegativeCoins", "key_goald_1", I(-5), "negative"},
                      Change{"NegativeCoinsQuotient", "key_goald_2", I(-1), "negative"},
                      Change{"NegativeDamage", "key_damage_1", I(-1), "negative"},
                      Change{"StockAboveFive", "key_ferver_cnt", I(6), "outside 0..5"},
                      Change{"StockBelowZero", "key_ferver_cnt", I(-1), "outside 0..5"},
                      Change{"WarriorsAboveCap", "key_korvel_kbn_cnt_2", I(15), "outside 0..14"},
                      Change{"SorcerersAboveCap", "key_korvel_kbn_cnt_6", I(11), "outside 0..10"},
                      Change{"AHeroCount", "key_korvel_kbn_cnt_1", I(1), "outside 0..0"},
                      Change{"LevelZero", "key_korvel_kbn_lv_3", I(0), "outside 1..50"},
                      Change{"LevelAboveCap", "key_korvel_kbn_lv_1", I(51), "outside 1..50"},
                      Change{"ItemFlagTwo", "key_item_bonus_2", I(2), "other than 1"},
                      Change{"ItemFlagZero", "key_item_sensi_1", I(0), "other than 1"},
                      Change{"EnemyZero", "key_enemy_no", I(0), "outside 1..16"},
                      Change{"EnemySeventeen", "key_enemy_no", I(17), "outside 1..16"},
                      Change{"HitPointsAboveFull", "key_enemy_hp_1", I(200001), "above 200000"},
                      Change{"ADateForACount", "key_tap_cnt", StoreValue::ofDate(kClock), "a date where"},
                      Change{"AnUnknownKey", "key_gold", I(1), "never writes"},
                      Change{"AMissingKey", "key_bonus_cnt", std::nullopt, "missing"},
                      Change{"AnOddVolume", "key_se_vol", StoreValue::ofFloat(0.25f), "volume"}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

TEST(StoreAudit, KeysWithoutTheFirstLaunchMarkerAreNamed) {
  // Although nearly every other key is absent too, only the lack of the marker is reported.
  const std::vector<std::string> problems = impossibleValues({{"key_tap_cnt", I(3)}});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("without key_init_kbn"), std::string::npos) << problems.front();
}

TEST(StoreAudit, AFileThatIsNoStoreIsNotReadable) {
  TempFolder data("pelmira-audit");
  EXPECT_FALSE(readStoreFile(data / "defaults.sqlite3").readable);  // missing
  // The temporary stream closes at the end of this statement, so the text is in the file before it
  // is read.
  std::ofstream(data / "defaults.sqlite3") << "not a database, though long enough to look like one......";
  const StoreReading reading = readStoreFile(data / "defaults.sqlite3");
  // Either outcome is accepted: the reading fails outright, or it succeeds with an integrity
  // result other than "ok".
  EXPECT_FALSE(reading.readable && reading.integrity == "ok");
}

}  // namespace
}  // namespace pelmira::play
