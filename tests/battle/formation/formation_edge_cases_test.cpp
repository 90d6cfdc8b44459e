// The formation at its edges: draws of exactly 1.0, a speed that changes during an attack, a second
// run of the swordsman, a defeat in the middle of the curse-user's hits, hiring during the battle,
// a screen without an enemy, slot texts that name no slot, and a screen replaced mid-attack.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_layout.h"
#include "battle/formation/formation_fixture.h"
#include "battle/formation/formation_tables.h"

namespace pelmira {
namespace {

constexpr int kWarrior = 1, kMage = 2, kSwordsman = 3, kCurseUser = 4, kSorcerer = 5;  // kind indexes
constexpr int kFirstHired = 32;                                                        // placement_order[1]

class FormationEdgeTest : public FormationTest {
 protected:
  // Hires a unit of kind index k whose stance starts at once (a wait drawn as 1.0).
  void hireAtOnce(Game& game, int k) {
    Random::script({kDrawOne});
    game.formation.addKorvel(k);
  }

  // The frame (from now) in which slot s first shows `sheet`, stepping at most `limit` frames.
  std::optional<int> framesUntilSheet(Game& game, int s, int slotKind, UnitSheet sheet, int limit) {
    const std::string file = unitSheetFile(slotKind, sheet);
    for (int f = 1; f <= limit; ++f) {
      frame();
      if (game.formation.korvel[static_cast<std::size_t>(s)]->textureFile() == file) return f;
    }
    return std::nullopt;
  }
};

TEST_F(FormationEdgeTest, DrawsOfOneLandAtTheFarthestPointsAndGiveTheLongestWaits) {
  // The swordsman lands 96 points right of the enemy's centre, on the top edge of its picture.
  Game& game = buildWithHeroWait(kDrawZero);
  hireAtOnce(game, kSwordsman);
  EXPECT_FLOAT_EQ(game.formation.korvel_wait[kFirstHired], 10.0f);
  Random::script({kDrawOne, kDrawOne, kDrawOne});  // landing u1, u2, then the redrawn wait
  const Sprite& enemy = *game.battle.enemy;
  const Point e = enemy.position();
  const float h = enemy.textureRect().size.height;
  std::vector<SlotFrame> rec = record(game, kFirstHired, 49 + 36);
  EXPECT_EQ(rec.back().unit, (Point{e.x + 96.0f, e.y + h / 2.0f}));
  // The wait redrawn with 1.0 is 2: the next idle phase lasts 8 s.
  EXPECT_FLOAT_EQ(game.formation.korvel_wait[kFirstHired], 2.0f);
  Random::script({kDrawHalf, kDrawHalf});  // its two hits
  // Home at 4.1 s; the idle loop's first cell shows in the frame after.
  EXPECT_NEAR(*framesUntilSheet(game, kFirstHired, 4, UnitSheet::Idle, 600), (4.1 - 0.6) * 60 + 1, 1.0);
  EXPECT_NEAR(*framesUntilSheet(game, kFirstHired, 4, UnitSheet::Turn, 600), 8.0 * 60, 1.0);
}

TEST_F(FormationEdgeTest, AHeroDrawingOneLandsSixtyFourPointsRightAndAFlameOnTheBoxCorner) {
  Game& game = buildWithHeroWait(kDrawOne);  // the hero's stance at once
  Random::script({kDrawOne, kDrawZero, kDrawHalf, kDrawHalf});
  const Point e = game.battle.enemy->position();
  const Size box = game.battle.enemy->textureRect().size;
  const std::vector<SlotFrame> hero = record(game, 27, 49 + 36);
  EXPECT_EQ(hero.back().unit, (Point{e.x + 64.0f, e.y - box.height / 2.0f}));

  // A mage's flame drawn with (1.0, 1.0) lands on the top right corner of the unscaled box, even
  // while a tap squashes the enemy.
  restart();
  Game& again = buildWithHeroWait(kDrawZero);
  hireAtOnce(again, kMage);
  Random::script({kDrawHalf, kDrawHalf, kDrawHalf, kDrawOne, kDrawOne, kDrawHalf});
  run((0.8 + 2.55) - 0.1);
  again.battle.enemy->setScale(1.2f);
  const std::vector<SlotFrame> mage = record(again, kFirstHired, 12);
  EXPECT_TRUE(mage.back().effectShown);
  EXPECT_EQ(mage.back().effectPos, (Point{e.x + box.width / 2.0f, e.y + box.height / 2.0f}));
}

TEST_F(FormationEdgeTest, AUnitPlacedWhenTheScreenIsBuiltWaitsAtLeastThreeSeconds) {
  store().setInteger(1, keys::korvelKbnCnt(kWarrior));
  withoutHelp();
  Random::script({kDrawZero /* hero */, kDrawOne /* warrior: 10 - 3 */, kDrawZero /* track */});
  Game& game = build();
  EXPECT_FLOAT_EQ(game.formation.korvel_wait[kFirstHired], 7.0f);
  EXPECT_NEAR(*framesUntilSheet(game, kFirstHired, 2, UnitSheet::Turn, 600), 3.0 * 60 + 1, 1.0);
}

TEST_F(FormationEdgeTest, ASpeedChangeDuringAnAttackKeepsItsPaceAndTheHitFollowsTheSpeedWhenItLands) {
  Game& game = buildWithHeroWait(kDrawZero);
  game.battle.speed = 2.0f;
  hireAtOnce(game, kMage);
  Random::script({kDrawHalf, kDrawHalf, kDrawHalf, kDrawHalf, kDrawHalf, kDrawHalf});
  // The attack starts at speed 2 (after a 0.4 s stance); acceleration ends 0.2 s into it, before
  // the spell circle is called.
  std::vector<SlotFrame> rec = record(game, kFirstHired, 25 + 12);
  game.battle.speed = 1.0f;
  for (SlotFrame& f : record(game, kFirstHired, 300)) rec.push_back(std::move(f));
  const int start = 25;
  // The hit comes at the attack's own pace (2.6 s / 2) with the amount of speed 1.
  int hitFrame = 0;
  for (std::size_t f = 1; f < rec.size(); ++f) {
    if (rec[f].allDamage != rec[f - 1].allDamage) {
      hitFrame = static_cast<int>(f + 1);
      EXPECT_EQ(rec[f].allDamage - rec[f - 1].allDamage, 600);
      break;
    }
  }
  EXPECT_NEAR(hitFrame, start + 1.3 * 60, 1.0);
  // The circle, called at 0.4 s at speed 1, shows from 0.9 s and would run until 2.0 s; the
  // attack's own hide at 1.75 s cuts it on a cell of its own, not the blank one.
  const int cut = start + static_cast<int>(1.75 * 60);
  EXPECT_TRUE(rec.at(static_cast<std::size_t>(cut - 2)).weaponShown);
  const SlotFrame& after = rec.at(static_cast<std::size_t>(cut));
  EXPECT_FALSE(after.weaponShown);
  EXPECT_NE(after.weaponRect, kBlank);
  EXPECT_EQ(rec.at(static_cast<std::size_t>(cut + 30)).weaponRect, after.weaponRect);
  EXPECT_EQ(game.formation.buki[kFirstHired]->numberOfRunningActions(), 0u);
}

TEST_F(FormationEdgeTest, ASecondSwordsmanRunStartsUnflippedAndUpright) {
  Game& game = buildWithHeroWait(kDrawZero);
  hireAtOnce(game, kSwordsman);
  // The first attack redraws a wait of 2 (an 8 s idle phase).
  Random::script({kDrawHalf, kDrawHalf, kDrawOne, kDrawHalf, kDrawHalf});
  run(0.8 + 4.1 + 0.1);
  const std::size_t s = kFirstHired;
  EXPECT_FLOAT_EQ(game.formation.effect[s]->rotation(), -90.0f);
  EXPECT_TRUE(game.formation.buki[s]->isFlipX());
  EXPECT_FALSE(game.formation.buki[s]->isVisible());
  run(8.0 - 0.1);
  // Scripted only now: the hero's own attack, at 10 s, has taken its draws.
  Random::script({kDrawHalf, kDrawHalf, kDrawHalf, kDrawHalf, kDrawHalf});
  const std::vector<SlotFrame> rec = record(game, kFirstHired, 49 + 120);
  const int start = 49;
  const SlotFrame& sweep = rec.at(static_cast<std::size_t>(start + 90 + 2));  // 1.5 s + 0.03
  EXPECT_EQ(sweep.effectTurn, 0.0f);
  EXPECT_EQ(sweep.effectPicture, "kiru3.png");
  EXPECT_EQ(sweep.effectRect, (Rect{{0, 0}, {180, 120}}));
  const SlotFrame& slash = rec.at(static_cast<std::size_t>(start + 96 + 2));  // 1.6 s + 0.03
  EXPECT_TRUE(slash.weaponShown);
  EXPECT_FALSE(slash.weaponFlip);
}

TEST_F(FormationEdgeTest, ADefeatBetweenTheCurseUsersHitsLetsAllFiveLandThenTheUnitIdlesUntilItPoses) {
  // 5000 hit points: the first hit (4000) leaves 1000, the second kills.
  writeSavedPair(store(), keys::kEnemyHpPair, 5000);
  withoutHelp();
  Random::script({kDrawZero, kDrawZero});
  Game& game = build();
  hireAtOnce(game, kCurseUser);
  Random::script({kDrawHalf, kDrawHalf, kDrawThreeQuarters, kDrawHalf, kDrawHalf});
  for (int i = 0; i < 5; ++i) Random::script({kDrawHalf});
  AppController& app = AppController::shared();
  run(0.8 + 2.7 + 0.01);
  EXPECT_EQ(app.progress().enemy_hp(), 1000);
  run(0.15);
  EXPECT_TRUE(game.battle.syouri_flg);
  const double killedAt = 0.8 + 2.85;
  run(0.5);
  EXPECT_EQ(app.progress().all_damage(), 5 * 4000);
  EXPECT_EQ(app.progress().goald(), 5 * 4000);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  // Back home, the unit idles: its next stance (due 9 s after the attack) never starts.
  Sprite& unit = *game.formation.korvel[kFirstHired];
  const Point home = layout::slotUnitPoint(kFirstHired);
  run(16.0 - (0.8 + 2.7 + 0.15 + 0.5) + killedAt - 0.1);
  EXPECT_EQ(unit.textureFile(), "korvel5_2.png");
  EXPECT_EQ(unit.position(), home);
  run(0.2);  // past 16 s after the killing hit: the victory pose, on the slot, unflipped
  EXPECT_EQ(unit.textureFile(), "korvel5_3.png");
  EXPECT_EQ(unit.position(), home);
  EXPECT_FALSE(unit.isFlipX());
  EXPECT_EQ(app.progress().all_damage(), 5 * 4000);
}

TEST_F(FormationEdgeTest, AUnitHiredDuringTheBattleTakesTheNextSlotWhateverItsKindAndStartsItsCycle) {
  store().setInteger(2, keys::korvelKbnCnt(kWarrior));
  withoutHelp();
  Game& game = build();
  Random::reset();
  ASSERT_EQ(game.formation.korvel_cnt, 3);
  Random::script({kDrawHalf});
  game.formation.addKorvel(kSorcerer);
  const std::size_t s = placement_order[3];  // slot 31, beside the warriors
  EXPECT_EQ(s, 31u);
  EXPECT_EQ(game.formation.korvel_kbn[s], 6);
  EXPECT_EQ(game.formation.korvel_cnt, 4);
  EXPECT_FLOAT_EQ(game.formation.korvel_wait[s], 5.0f);  // 10 x 0.5, with no 3 s taken off
  ASSERT_NE(sprite("korvel[31]"), nullptr);
  ASSERT_NE(sprite("buki[31]"), nullptr);
  ASSERT_NE(sprite("effect[31]"), nullptr);
  EXPECT_EQ(sprite("korvel[31]")->position(), layout::slotUnitPoint(31));
  EXPECT_EQ(*framesUntilSheet(game, 31, 6, UnitSheet::Idle, 5), 1);
  // The stance is called 5 s after the hire and shows its first cell in the next frame.
  EXPECT_NEAR(*framesUntilSheet(game, 31, 6, UnitSheet::Turn, 600) + 1, 5.0 * 60 + 1, 1.0);
  Random::script({kDrawHalf});
  game.formation.addKorvel(kMage);
  EXPECT_EQ(game.formation.korvel_kbn[static_cast<std::size_t>(placement_order[4])], 3);
}

TEST_F(FormationEdgeTest, AFullFormationOrAKindThatIsNoHiredKindPlacesNothing) {
  const int caps[6] = {0, 14, 10, 10, 10, 10};
  for (int k = 1; k < 6; ++k) store().setInteger(caps[k], keys::korvelKbnCnt(k));
  withoutHelp();
  Game& game = build();
  Random::reset();
  ASSERT_EQ(game.formation.korvel_cnt, 55);
  EXPECT_EQ(game.formation.korvel_kbn[25], 6);  // the 10th sorcerer, placed last
  const std::size_t children = game.children().size();
  Random::script({kDrawHalf});
  game.formation.addKorvel(kWarrior);
  EXPECT_EQ(game.formation.korvel_cnt, 55);
  EXPECT_EQ(game.children().size(), children);

  restart();
  Game& few = buildWithHeroWait(kDrawZero);
  const std::size_t before = few.children().size();
  Random::script({kDrawHalf});
  for (int k : {-1, 0, 6, 7}) few.formation.addKorvel(k);
  EXPECT_EQ(few.formation.korvel_cnt, 1);
  EXPECT_EQ(few.children().size(), before);
  EXPECT_EQ(Random::scriptedLeft(), 1u);  // no draw taken
}

TEST_F(FormationEdgeTest, WithoutAnEnemySpriteUnitsStayHomeAndNothingHits) {
  store().setInteger(17, keys::kEnemyNo);
  Game& game = buildWithHeroWait(kDrawOne);
  ASSERT_EQ(game.battle.enemy, nullptr);
  hireAtOnce(game, kSorcerer);
  const int64_t dealt = AppController::shared().progress().all_damage();
  const std::vector<SlotFrame> hero = record(game, 27, 30 * 60);
  for (const SlotFrame& f : hero) {
    EXPECT_EQ(f.unit, layout::slotUnitPoint(27));
    EXPECT_FALSE(f.effectShown);
    EXPECT_FALSE(f.weaponShown);
  }
  EXPECT_EQ(AppController::shared().progress().all_damage(), dealt);
  EXPECT_EQ(game.formation.korvel[kFirstHired]->position(), layout::slotUnitPoint(kFirstHired));
  // The cycle goes on: idle, stance, and back to idle without an attack.
  EXPECT_TRUE(framesUntilSheet(game, 27, 1, UnitSheet::Turn, 11 * 60).has_value());
}

TEST_F(FormationEdgeTest, StepsGivenATextThatNamesNoOccupiedSlotDoNothing) {
  Game& game = buildWithHeroWait(kDrawZero);
  Formation& f = game.formation;
  const std::size_t heroActions = f.korvel[27]->numberOfRunningActions();
  const int64_t dealt = AppController::shared().progress().all_damage();
  for (const char* bad : {"0", "54", "55", "-1", "27 ", "x", ""}) {
    const SlotText text = std::make_shared<const std::string>(bad);
    f.setAnm(text);
    f.kamaeAnm(text);
    f.attackAnm(text);
    f.AttackEffect(text);
    f.showBuki(text);
    f.hideBuki(text);
    f.drawDamage2(text);
  }
  f.setAnm(nullptr);
  EXPECT_EQ(f.korvel[0], nullptr);
  EXPECT_EQ(f.korvel[27]->numberOfRunningActions(), heroActions);
  EXPECT_EQ(AppController::shared().progress().all_damage(), dealt);
  EXPECT_TRUE(heard.empty());
}

TEST_F(FormationEdgeTest, AScreenReplacedWhileEveryKindAttacksEndsItsChainsWithIt) {
  for (int k = kWarrior; k <= kSorcerer; ++k) store().setInteger(1, keys::korvelKbnCnt(k));
  withoutHelp();
  // The hero's wait drawn as 0.75 (stance at 2.5 s), the others' as 1.0 less 3 s (stances at 3 s).
  Random::script({kDrawThreeQuarters, kDrawOne, kDrawOne, kDrawOne, kDrawOne, kDrawOne, kDrawZero});
  Game& game = build();
  ASSERT_FLOAT_EQ(game.formation.korvel_wait[27], 7.5f);
  std::weak_ptr<Node> old = game.shared_from_this();
  run(3.0 + 0.8 + 1.6);  // every unit away from home, some hits landed, effects and weapons running
  int away = 0;
  for (int s : {27, 32, 22, 31, 21, 26}) {
    if (game.formation.korvel[static_cast<std::size_t>(s)]->position() != layout::slotUnitPoint(s)) ++away;
  }
  EXPECT_EQ(away, 6);
  Director::shared().replaceScene(Game::scene(), 3.0, kBlack);
  run(1.0);
  EXPECT_FALSE(old.expired());  // the old screen still shows under the fade, its chains running
  run(2.5);
  EXPECT_TRUE(old.expired());
  run(10.0);  // the new screen's cycles run on
  EXPECT_FALSE(current().battle.syouri_flg);
}

}  // namespace
}  // namespace pelmira
