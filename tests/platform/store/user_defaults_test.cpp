/*
 * Checks a typed key-value store kept in an SQLite file, and the choice of the folder that holds
 * it. Several tests open a store on a private temporary folder, set values, call synchronize() and
 * leave a scope; a second store on the same folder then shows what reached the disk. Other tests
 * read from the same object before saving, which covers pending changes. The last ones use the
 * process-wide store and the environment variables behind its default folder, and helpers put that
 * shared state back.
 */
#include "platform/store/user_defaults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/data_folder.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::TempFolder;

TEST(UserDefaults, EveryTypeSurvivesAReopen) {
  const std::vector<std::pair<std::string, StoreValue>> cases = {
      {"int_zero", StoreValue::ofInteger(0)},
      {"int_minus_one", StoreValue::ofInteger(-1)},
      {"int_max", StoreValue::ofInteger(std::numeric_limits<int32_t>::max())},
      {"int_min", StoreValue::ofInteger(std::numeric_limits<int32_t>::min())},
      {"key_enemy_hp_1", StoreValue::ofInteger(200000)},
      {"float_half", StoreValue::ofFloat(0.5f)},
      {"key_version", StoreValue::ofFloat(1.2f)},
      {"float_negative", StoreValue::ofFloat(-3.25f)},
      {"float_max", StoreValue::ofFloat(FLT_MAX)},
      {"float_smallest", StoreValue::ofFloat(std::numeric_limits<float>::denorm_min())},
      {"float_infinite", StoreValue::ofFloat(std::numeric_limits<float>::infinity())},
      {"float_minus_infinite", StoreValue::ofFloat(-std::numeric_limits<float>::infinity())},
      {"date_epoch", StoreValue::ofDate(0.0)},
      {"date_now", StoreValue::ofDate(1714567890.123456)},
      {"date_before_epoch", StoreValue::ofDate(-86400.5)},
      {"date_far", StoreValue::ofDate(4102444800.000001)},
  };
  TempFolder dir;
  {
    // The inner scope destroys this store before the second one opens, so the later checks read
    // the file and not values held in memory.
    UserDefaults store(dir.path());
    for (const auto& [key, value] : cases) {
      switch (value.type()) {
        case StoreType::Integer:
          store.setInteger(value.toInteger(), key);
          break;
        case StoreType::Float:
          store.setFloat(value.toFloat(), key);
          break;
        case StoreType::Date:
          store.setDate(value.toDate(), key);
          break;
      }
    }
    ASSERT_TRUE(store.synchronize());
  }
  UserDefaults reopened(dir.path());
  ASSERT_EQ(reopened.entries().size(), cases.size());
  for (const auto& [key, value] : cases) {
    auto stored = reopened.valueForKey(key);
    ASSERT_TRUE(stored.has_value()) << key;
    EXPECT_TRUE(*stored == value) << key;
  }
  EXPECT_EQ(reopened.floatForKey("key_version"), 1.2f);
  // 1.2f widened to double is 1.2000000476837158, not 1.2, so this pins the exact float that came
  // back after the reopen.
  EXPECT_EQ(static_cast<double>(reopened.floatForKey("key_version")), 1.2000000476837158);
}

// The first synchronize() puts the keys on disk, so the second has to delete and replace saved
// values and not just drop pending ones. Setting a date to nullopt counts as a removal.
TEST(UserDefaults, RemovalsAndTypeChangesSurviveAReopen) {
  TempFolder dir;
  {
    UserDefaults store(dir.path());
    store.setInteger(1, "removed");
    store.setInteger(2, "retyped");
    store.setDate(10.0, "date_cleared");
    store.setInteger(3, "never_saved_then_removed");
    ASSERT_TRUE(store.synchronize());
    store.removeObjectForKey("removed");
    store.setFloat(2.5f, "retyped");
    store.setDate(std::nullopt, "date_cleared");
    store.removeObjectForKey("absent_all_along");
    ASSERT_TRUE(store.synchronize());
  }
  UserDefaults reopened(dir.path());
  EXPECT_FALSE(reopened.valueForKey("removed"));
  EXPECT_FALSE(reopened.valueForKey("date_cleared"));
  ASSERT_TRUE(reopened.valueForKey("retyped"));
  EXPECT_EQ(reopened.valueForKey("retyped")->type(), StoreType::Float);
  EXPECT_EQ(reopened.floatForKey("retyped"), 2.5f);
  EXPECT_EQ(reopened.entries().size(), 2u);  // "retyped" and "never_saved_then_removed"
}

// An absent key reads as 0, 0.0 or no date, so a caller that must tell it from a stored zero has
// to use valueForKey(). Reading must not create an entry either.
TEST(UserDefaults, AbsentKeysReadAsZeroOrNoDate) {
  TempFolder dir;
  UserDefaults store(dir.path());
  EXPECT_EQ(store.integerForKey("key_init_kbn"), 0);
  EXPECT_EQ(store.floatForKey("key_version"), 0.0f);
  EXPECT_EQ(store.dateForKey("key_ferver_date"), std::nullopt);
  EXPECT_FALSE(store.valueForKey("key_init_kbn"));
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(store.synchronize());  // nothing to write is not a failure
}

struct ConversionCase {
  const char* name;
  StoreValue stored;
  int32_t asInteger;
  float asFloat;
  std::optional<double> asDate;
};

// Numbers convert to each other but not to a date, and a date reads as 0 and 0.0. Float to integer
// truncates toward zero and clamps: 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647. Integer
// to float rounds: 16777217 is 2^24 + 1, which a 24-bit significand cannot hold, so it reads as
// 16777216.
TEST(UserDefaults, ReadingAnotherTypeConverts) {
  const float big = 1e10f;
  const ConversionCase cases[] = {
      {"integer", StoreValue::ofInteger(7), 7, 7.0f, std::nullopt},
      {"integer review flag", StoreValue::ofInteger(1), 1, 1.0f, std::nullopt},
      {"integer rounded to float", StoreValue::ofInteger(16777217), 16777217, 16777216.0f, std::nullopt},
      {"negative integer", StoreValue::ofInteger(-5), -5, -5.0f, std::nullopt},
      {"float truncated", StoreValue::ofFloat(2.9f), 2, 2.9f, std::nullopt},
      {"negative float truncated toward zero", StoreValue::ofFloat(-2.9f), -2, -2.9f, std::nullopt},
      {"float above 32 bits", StoreValue::ofFloat(big), std::numeric_limits<int32_t>::max(), big,
       std::nullopt},
      {"float below 32 bits", StoreValue::ofFloat(-big), std::numeric_limits<int32_t>::min(), -big,
       std::nullopt},
      {"infinite float", StoreValue::ofFloat(std::numeric_limits<float>::infinity()),
       std::numeric_limits<int32_t>::max(), std::numeric_limits<float>::infinity(), std::nullopt},
      {"date", StoreValue::ofDate(1714567890.5), 0, 0.0f, 1714567890.5},
  };
  TempFolder dir;
  UserDefaults store(dir.path());
  // The cases share the key "k", so a write may also replace a value of another type. Nothing is
  // saved in between; the getters see pending values.
  for (const auto& c : cases) {
    switch (c.stored.type()) {
      case StoreType::Integer:
        store.setInteger(c.stored.toInteger(), "k");
        break;
      case StoreType::Float:
        store.setFloat(c.stored.toFloat(), "k");
        break;
      case StoreType::Date:
        store.setDate(c.stored.toDate(), "k");
        break;
    }
    EXPECT_EQ(store.integerForKey("k"), c.asInteger) << c.name;
    EXPECT_EQ(store.floatForKey("k"), c.asFloat) << c.name;
    EXPECT_EQ(store.dateForKey("k"), c.asDate) << c.name;
  }
}

// A refused setter throws and leaves the key as it was, both in the open store and on disk. The
// message has to quote the key, and for integers also the value.
TEST(UserDefaults, ValuesThatDoNotFitAreRefusedNamingTheKey) {
  TempFolder dir;
  {
    UserDefaults store(dir.path());
    store.setInteger(41, "key_goald_2");
    store.setFloat(0.5f, "key_bgm_vol");
    store.setDate(100.0, "key_end_date");
    ASSERT_TRUE(store.synchronize());

    // The first two values lie one step outside int32_t. The setter must see the full 64-bit
    // number, since one already narrowed to 32 bits would look valid.
    for (int64_t value : {int64_t{2147483648}, int64_t{-2147483649}, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min()}) {
      try {
        store.setInteger(value, "key_goald_2");
        ADD_FAILURE() << value << " was accepted";
      } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"key_goald_2\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(std::to_string(value)), std::string::npos) << error.what();
      }
    }
    // Of the special float values only NaN is refused; infinities are stored, as the first test
    // shows. Dates refuse both.
    EXPECT_THROW(store.setFloat(std::nanf(""), "key_bgm_vol"), std::invalid_argument);
    EXPECT_THROW(store.setDate(std::nan(""), "key_end_date"), std::invalid_argument);
    EXPECT_THROW(store.setDate(std::numeric_limits<double>::infinity(), "key_end_date"),
                 std::invalid_argument);
    // The EXPECT_THROW lines have already shown that this call throws; the try block repeats it to
    // get at the message.
    try {
      store.setFloat(std::nanf(""), "key_bgm_vol");
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find("\"key_bgm_vol\""), std::string::npos) << error.what();
    }
    // The limits themselves fit.
    store.setInteger(std::numeric_limits<int32_t>::min(), "low");
    store.setInteger(std::numeric_limits<int32_t>::max(), "high");
    EXPECT_EQ(store.integerForKey("key_goald_2"), 41);
    EXPECT_EQ(store.floatForKey("key_bgm_vol"), 0.5f);
    EXPECT_EQ(store.dateForKey("key_end_date"), 100.0);
  }
  UserDefaults reopened(dir.path());
  EXPECT_EQ(reopened.integerForKey("key_goald_2"), 41);
  EXPECT_EQ(reopened.floatForKey("key_bgm_vol"), 0.5f);
  EXPECT_EQ(reopened.dateForKey("key_end_date"), 100.0);
}

TEST(UserDefaults, KeysAreStoredAsTheTextTheyAre) {
  const std::vector<std::string> keys = {
      "'; DROP TABLE defaults; --",
      "Robert'); DELETE FROM defaults WHERE ('1'='1",
      "\"double\" 'single' `back`",
      "?1 :name @x $y",
      "%s%n%d",
      "",
      "key with spaces\tand\nlines",
      "游戏内时间",
      std::string("nul\0inside", 10),
  };
  TempFolder dir;
  {
    UserDefaults store(dir.path());
    // Values start at 1 because an absent key reads as 0, so a lost key cannot pass the comparison
    // after the reopen.
    for (size_t i = 0; i < keys.size(); ++i) store.setInteger(static_cast<int64_t>(i) + 1, keys[i]);
    ASSERT_TRUE(store.synchronize());
    // Pasted into a quoted SQL condition, this key would make it true for every row. It matches no
    // stored key, so the entry count after the reopen must be unchanged.
    store.removeObjectForKey("' OR '1'='1");
    ASSERT_TRUE(store.synchronize());
  }
  UserDefaults reopened(dir.path());
  const auto entries = reopened.entries();
  ASSERT_EQ(entries.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(reopened.integerForKey(keys[i]), static_cast<int32_t>(i) + 1) << keys[i];
  }
  // The last key has a NUL after "nul". If it were cut there, "nul" would be a stored key and read
  // as 9.
  EXPECT_EQ(reopened.integerForKey("nul"), 0);
}

// Entries come back sorted by key and not in insertion order: "key_end_date" is set last but
// listed first, because 'd' sorts before the 'e' in "key_enemy_no". Unsaved keys are listed too.
TEST(UserDefaults, EntriesListEveryKeyWithItsType) {
  TempFolder dir;
  UserDefaults store(dir.path());
  store.setFloat(0.5f, "key_se_vol");
  store.setInteger(3, "key_enemy_no");
  store.setDate(1714567890.25, "key_end_date");
  const auto entries = store.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "key_end_date");
  EXPECT_STREQ(entries[0].value.typeName(), "date");
  EXPECT_EQ(entries[1].key, "key_enemy_no");
  EXPECT_STREQ(entries[1].value.typeName(), "int");
  EXPECT_EQ(entries[2].key, "key_se_vol");
  EXPECT_STREQ(entries[2].value.typeName(), "float");
}

// Puts an environment variable back when the scope ends. The old value is copied, since setenv()
// may invalidate what getenv() returned, and nullopt marks a variable that was unset, as opposed
// to empty. Only the name's pointer is kept, so the name must outlive the object.
class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvironmentVariable() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  void set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
  EnvironmentVariable xdg("XDG_DATA_HOME");
  EnvironmentVariable home("HOME");
  home.set("/home/player");
  xdg.set("/data/xdg");
  EXPECT_EQ(defaultDataFolder(), "/data/xdg/pelmira");
  // Unset, empty and relative values all fall back to HOME. The cast gives the list a single
  // element type, which a bare nullptr beside string literals would not.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    xdg.set(ignored);
    EXPECT_EQ(defaultDataFolder(), "/home/player/.local/share/pelmira") << (ignored ? ignored : "unset");
  }
}

class SharedStoreTest : public ::testing::Test {
 protected:
  // The folder choice is process-wide, and TearDown() also runs after an ASSERT has ended a test
  // early.
  void TearDown() override { UserDefaults::setStandardFolder(std::nullopt); }
};

TEST_F(SharedStoreTest, ResetDropsUnsavedChangesAndReopensTheSameFolder) {
  TempFolder dir;
  UserDefaults::setStandardFolder(dir.path());
  UserDefaults& first = UserDefaults::standard();
  EXPECT_EQ(&first, &UserDefaults::standard());
  EXPECT_EQ(first.filePath(), dir / "defaults.sqlite3");
  first.setInteger(1, "key_init_kbn");
  ASSERT_TRUE(first.synchronize());
  first.setInteger(5, "key_tap_cnt");

  UserDefaults::resetStandard();
  UserDefaults& second = UserDefaults::standard();
  EXPECT_EQ(second.integerForKey("key_init_kbn"), 1);
  EXPECT_FALSE(second.valueForKey("key_tap_cnt"));
}

TEST_F(SharedStoreTest, DefaultFolderIsCreatedPrivateOnFirstUse) {
  TempFolder dir;
  EnvironmentVariable xdg("XDG_DATA_HOME");
  xdg.set((dir / "xdg").c_str());
  UserDefaults::setStandardFolder(std::nullopt);
  // Selecting the default folder must not create it; that waits until the store is used.
  EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));
  EXPECT_EQ(UserDefaults::standardFolder(), dir / "xdg" / "pelmira");

  UserDefaults::standard().setInteger(1, "key_init_kbn");
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "xdg" / "pelmira" / "defaults.sqlite3"));
  struct stat info {};
  ASSERT_EQ(stat((dir / "xdg" / "pelmira").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace pelmira
