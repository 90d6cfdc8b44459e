// What the purchases and the formation do with calls the menu pages never make: kinds, pages and
// rows outside their tables, and a hire once every formation slot is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/shop/item_lines.h"
#include "battle/tap_fixture.h"

namespace pelmira {
namespace {

// More than the dearest item costs, so a refusal below cannot be put down to a lack of coins.
constexpr int64_t kRich = 999999999999;

class ShopGuardsTest : public TapTest {
 protected:
  // Saves the coins before building, because the game takes up the saved state as it is built. A
  // test that needs stored units sets them before calling this.
  Game& buildRich() {
    writeSavedPair(store(), keys::kGoaldPair, kRich);
    store().synchronize();
    return buildPlaying();
  }
};

TEST_F(ShopGuardsTest, CallsOutsideThePagesRowsDoNothingAndMakeNoSound) {
  Game& game = buildRich();
  AppController& app = AppController::shared();
  const Roster before = currentRoster(AppController::shared().progress());
  // auto makes a copy even of a returned reference, so the later comparison is against the old
  // values.
  const auto unitDamage = game.damage_model.unitDamage();
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // The arguments lie just past the ends: hires take kinds 1 to 5, item pages run from 10 to 13
  // and rows from 0 to 5. Kind 0 is missing from the level cases because the hero can be levelled.
  const Case cases[] = {
      {"hire the hero", [&] { game.purchases.hireKorvel(0); }},
      {"hire kind -1", [&] { game.purchases.hireKorvel(-1); }},
      {"hire kind 6", [&] { game.purchases.hireKorvel(6); }},
      {"level kind -1", [&] { game.purchases.levelUpKorvel(-1); }},
      {"level kind 6", [&] { game.purchases.levelUpKorvel(6); }},
      {"item page 9", [&] { game.purchases.buyItem(9, 0); }},
      {"item page 14", [&] { game.purchases.buyItem(14, 0); }},
      {"item row -1", [&] { game.purchases.buyItem(10, -1); }},
      {"item row 6", [&] { game.purchases.buyItem(13, 6); }},
      {"place kind 0", [&] { game.formation.addKorvel(0); }},
      {"place kind 6", [&] { game.formation.addKorvel(6); }},
  };
  // One game serves all the cases with no reset, so a call that changes something also fails the
  // cases after it.
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(app.progress().goald(), kRich) << c.what;
    EXPECT_EQ(currentRoster(AppController::shared().progress()).cnt, before.cnt) << c.what;
    EXPECT_EQ(currentRoster(AppController::shared().progress()).lv, before.lv) << c.what;
    EXPECT_EQ(game.damage_model.unitDamage(), unitDamage) << c.what;
    EXPECT_EQ(game.formation.korvel_cnt, 1) << c.what;
    // flags is a pointer to member that picks the line's own array of three tiers inside items.
    for (const ItemLine& line : kItemLines) {
      EXPECT_EQ(game.items.*line.flags, (std::array<int32_t, 3>{})) << c.what << " " << line.name;
    }
    EXPECT_TRUE(heard.empty()) << c.what;
  }
}

// The 54 warriors are above the shop's cap of 14, so stored counts are placed as they stand.
// Comparing the child count shows that no sprite was added outside the slots.
TEST_F(ShopGuardsTest, AHireOnceEverySlotIsTakenPlacesNoUnitButIsPaidAndCounted) {
  // 54 stored warriors and the hero fill the 55 slots.
  store().setInteger(54, keys::korvelKbnCnt(1));
  Game& game = buildRich();
  ASSERT_EQ(game.formation.korvel_cnt, Formation::kSlotCount);
  const std::size_t nodes = game.children().size();
  game.purchases.hireKorvel(2);
  EXPECT_EQ(game.formation.korvel_cnt, Formation::kSlotCount);
  EXPECT_EQ(game.children().size(), nodes);
  EXPECT_EQ(AppController::shared().progress().getCnt(2), 1);
  EXPECT_EQ(AppController::shared().progress().goald(), kRich - 45000);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_select.mp3"}));
}

TEST_F(ShopGuardsTest, AHiredUnitTakesTheNextSlotWhateverItsKind) {
  store().setInteger(2, keys::korvelKbnCnt(1));
  Game& game = buildRich();
  ASSERT_EQ(game.formation.korvel_cnt, 3);
  // Placing index 3 is slot 31; a draw of 1.0 gives the full idle period as the wait.
  Random::script({kDrawOne});
  game.purchases.hireKorvel(5);
  EXPECT_EQ(game.formation.korvel_cnt, 4);
  // The formation keeps the kind plus one: a hire of kind 5 is stored as 6.
  EXPECT_EQ(game.formation.korvel_kbn[31], 6);
  EXPECT_EQ(game.formation.korvel_wait[31], 10.0f);
  ASSERT_NE(game.formation.korvel[31], nullptr);
  EXPECT_EQ(game.formation.korvel[31]->name(), "korvel[31]");
}

}  // namespace
}  // namespace pelmira
