// Every row of the companions, levels and item pages through the headless runner, with coins to
// spare: the texts each row shows and which rows stay covered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/catalogue_rows.h"
#include "battle/shop_runner.h"

namespace pelmira::shop {
namespace {

constexpr int64_t kRich = 999999999999;

struct RowShown {
  const char* upper;
  const char* middle;
  const char* lower;
  bool covered;
};

// "1234567" as the number text shows it: "1,234,567".
std::string grouped(int64_t v) {
  const std::string digits = std::to_string(v);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

void expectRow(const JsonValue& nodes, int i, const RowShown& r, const std::string& where) {
  EXPECT_EQ(text(nodes, at("lbl_syouhinmei", i)), r.upper) << where << " row " << i;
  EXPECT_EQ(text(nodes, at("lbl_nedan", i)), r.middle) << where << " row " << i;
  EXPECT_EQ(text(nodes, at("lbl_sec", i)), r.lower) << where << " row " << i;
  EXPECT_EQ(visible(nodes, at("menu2_bg2", i)), r.covered) << where << " row " << i;
  EXPECT_FALSE(visible(nodes, at("urikire_lbl", i))) << where << " row " << i;
}

HeadlessRun richSecondLaunch(HeadlessRunner& runner, const std::string& pages) {
  return runOk(runner, std::string(kLaunch) + tapAt(300, 300) + setCoins(kRich) + kRelaunch + pages);
}

TEST(ShopRows, CompanionsAndLevelsShowEveryKindAtTheFirstLaunchsCountsAndLevels) {
  HeadlessRunner runner;
  const HeadlessRun run =
      richSecondLaunch(runner, tab(0) + "dump nodes\n" + back() + tab(1) + "dump nodes\n");
  ASSERT_EQ(run.dumps.size(), 2u);
  // The hero is never hired; the other kinds' hire rows are open.
  const RowShown companions[] = {
      {"korvel    1 / 1", "0", "", true},
      {"战士    0 / 14", "3,000", "1秒 7 的伤害", false},
      {"魔法使    0 / 10", "45,000", "1秒 38 的伤害", false},
      {"剑士    0 / 10", "720,000", "1秒 234 的伤害", false},
      {"咒术士    0 / 10", "12,000,000", "1秒 1,273 的伤害", false},
      {"魔导士    0 / 10", "220,000,000", "1秒 7,751 的伤害", false},
  };
  // Only the hero's level can rise while no unit of a kind is owned.
  const RowShown levels[] = {
      {"korvel＆TAP攻击   Lv 1 / 50", "10,000", "", false}, {"战士   Lv 1 / 50", "1,500", "", true},
      {"魔法使   Lv 1 / 50", "22,500", "", true},           {"剑士   Lv 1 / 50", "360,000", "", true},
      {"咒术士   Lv 1 / 50", "6,000,000", "", true},        {"魔导士   Lv 1 / 50", "110,000,000", "", true},
  };
  for (int i = 0; i < 6; ++i) {
    expectRow(run.dump(0), i, companions[i], "companions");
    expectRow(run.dump(1), i, levels[i], "levels");
  }
}

TEST(ShopRows, TheFourItemPagesShowTheWholeCatalogue) {
  HeadlessRunner runner;
  const HeadlessRun run =
      richSecondLaunch(runner, tab(2) + "dump nodes\n" + rightArrow() + "dump nodes\n" + rightArrow() +
                                   "dump nodes\n" + rightArrow() + "dump nodes\n");
  ASSERT_EQ(run.dumps.size(), 4u);
  for (std::size_t n = 0; n < kCatalogueRows.size(); ++n) {
    const CatalogueRow& item = kCatalogueRows[n];
    const std::string price = grouped(item.price);
    expectRow(run.dump(n / 6), static_cast<int>(n % 6), {item.name, price.c_str(), item.desc, false},
              "item " + std::to_string(n));
  }
}

}  // namespace
}  // namespace pelmira::shop
