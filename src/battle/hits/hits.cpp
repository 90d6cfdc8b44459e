// Hits on the enemy and what shows them: the tap, the support attack, the damage numbers, the
// life bar, the number text and the rising message.
#include <array>
#include <cstdio>
#include <vector>

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "battle/battle_state.h"
#include "battle/header/header.h"
#include "battle/hits/hits.h"
#include "battle/roster.h"
#include "battle/rules/amount_math.h"
#include "battle/rules/damage_model.h"
#include "battle/screen_metrics.h"
#include "battle/shop/menus.h"
#include "battle/shop/page_numbers.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr double kBlueFrom = 0.51;
constexpr double kYellowFrom = 0.21;

// The effect each hit kind plays; kind 0's callers (tap, support attack, chest) play their own.
constexpr std::array<const char*, 7> kHitKindSound = {
    nullptr, "se_kiru2.mp3", "se_kiru2.mp3", "se_bakuha.mp3", "se_kiru3.mp3", nullptr, "se_bakuha2.mp3"};

// The tap flash: ten 120-point cells in two rows of five, then the blank corner cell.
std::vector<Rect> tapFlashCells() {
  std::vector<Rect> cells;
  for (float y : {0.0f, 120.0f}) {
    for (float x : {0.0f, 120.0f, 240.0f, 360.0f, 480.0f}) cells.push_back({{x, y}, {120.0f, 120.0f}});
  }
  cells.push_back({{0.0f, 0.0f}, {1.0f, 1.0f}});
  return cells;
}

constexpr float kFlashJitter = 48.0f;  // points each way around the touch
constexpr float kFlashSpread = 96.0f;
constexpr float kNumberAboveFlash = 32.0f;  // the number starts above the flash, not at the touch
constexpr double kFlashFrame = 0.05;
constexpr float kSquashScale = 1.2f;
constexpr double kSquashStep = 0.1;

// Index after `i` in a ring of `count`.
int32_t nextInRing(int32_t i, int count) {
  return i + 1 > count - 1 ? 0 : i + 1;
}

}  // namespace

void Hits::enemyClick(Point p) {
  // The squash keeps its pace at any speed.
  if (battle_.enemy) {
    battle_.enemy->stopAllActions();
    battle_.enemy->runAction(
        Sequence::create({ScaleTo::create(kSquashStep, kSquashScale), ScaleTo::create(kSquashStep, 1.0f)}));
  }
  const float u1 = Random::uniform();
  const float u2 = Random::uniform();
  // Single precision: the point less 48 first, then the product added.
  tapFlashHit({p.x - kFlashJitter + u1 * kFlashSpread, p.y - kFlashJitter + u2 * kFlashSpread});
}

void Hits::tapFlashHit(Point at) {
  Sprite* flash = tap_effect[static_cast<std::size_t>(tap_anm_cnt)];
  flash->stopAllActions();
  const Animation animation = Animation::fromCells("tap_effect.png", tapFlashCells(),
                                                   kFlashFrame / static_cast<double>(battle_.speed));
  flash->setPosition(at);
  flash->runAction(Sequence::create({Show::create(), Animate::create(animation), Hide::create()}));
  drawDamage(0, at + Point{0.0f, kNumberAboveFlash});
  tap_anm_cnt = nextInRing(tap_anm_cnt, kTapEffectCount);
}

void Hits::autoTap() {
  if (battle_.syouri_flg || !battle_.enemy) return;
  SoundEngine::shared().playEffect(kHitSound);
  const Point e = battle_.enemy->position();
  const Size size = battle_.enemy->textureRect().size;
  const float u1 = Random::uniform();
  const float u2 = Random::uniform();
  // A whole-point spot of the enemy's unscaled picture.
  const float x = static_cast<float>(truncateToInt64((e.x - size.width * 0.5f) + u1 * size.width));
  const float y = static_cast<float>(truncateToInt64((e.y - size.height * 0.5f) + u2 * size.height));
  enemyClick({x, y});
}

void Hits::drawDamage(int kind, Point pos) {
  const int64_t amount = damage_model_.hitAmount(kind, currentRoster(progress_), battle_.speed);
  if (const char* effectFile = kHitKindSound.at(static_cast<std::size_t>(kind))) {
    SoundEngine::shared().playEffect(effectFile);
  }

  Label* number = lbl_damage[static_cast<std::size_t>(damage_no)];
  number->stopAllActions();
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(amount));
  number->setString(text);
  number->setPosition(pos);
  const double s = static_cast<double>(battle_.speed);
  number->runAction(Spawn::create(
      {Sequence::create({Show::create(), FadeIn::create(0.01 / s), MoveBy::create(0.7 / s, {0.0f, 32.0f}),
                         DelayTime::create(0.5 / s), Hide::create()}),
       Sequence::create({DelayTime::create(0.2), FadeOut::create(0.5 / s)})}));
  damage_no = nextInRing(damage_no, kDamageLabelCount);

  progress_.setEnemy_hp(saturatingSub(progress_.enemy_hp(), amount));
  int64_t goald = progress_.goald();
  int64_t all_damage = progress_.all_damage();
  DamageModel::addHit(amount, goald, all_damage);
  progress_.setGoald(goald);
  progress_.setAll_damage(all_damage);
  header_.lbl_gold->setString(header_.setKanma(progress_.goald()));
  setLifeBar();
  // Prices and covers of an open companions, levels or data page follow the coins.
  if (menus_.page_no >= page::kCompanions && menus_.page_no <= page::kData) menus_.showMenu(true);
}

void Hits::setLifeBar() {
  if (progress_.enemy_hp() < 0) {
    if (!battle_.syouri_flg) {
      if (menus_.page_no != page::kBattle) {
        menus_.menu_yajirusi[0]->setVisible(false);
        menus_.menu_yajirusi[1]->setVisible(false);
        app_.showBanner(false);
        app_.showBanner2(false);
        menus_.page_no = page::kBattle;
        menus_.showMenu(false);
      }
      defeat_();
    }
    progress_.setEnemy_hp(0);
  }
  if (!battle_.enemy) return;  // no enemy to measure the bar against

  const Point e = battle_.enemy->position();
  const float barY = e.y - battle_.enemy->textureRect().size.height / 2.0f - layout::kLifeBarGap;
  life_bar[0]->setPosition({e.x, barY});

  // The quotient is rounded to single precision before it meets the colour limits. Full hit points
  // of 0 (an enemy number outside the table) leave the bar empty.
  const float r =
      battle_.enemy_max_hp > 0
          ? toFloat(static_cast<double>(progress_.enemy_hp()) / static_cast<double>(battle_.enemy_max_hp))
          : 0.0f;
  const float length = r * layout::kLifeBarLength;
  life_bar[1]->setScaleX(length);
  // The left edge stays at e.x - 25 while the right edge moves.
  life_bar[1]->setPosition({e.x + (layout::kLifeBarLength - length) * -0.5f, barY});
  const double widened = static_cast<double>(r);
  if (widened >= kBlueFrom) {
    life_bar[1]->setColor(layout::kBlue);
  } else if (widened >= kYellowFrom) {
    life_bar[1]->setColor(layout::kYellow);
  } else {
    life_bar[1]->setColor(layout::kRed);
  }
}

void Hits::showComment(const std::string& t) {
  const Point start{ScreenMetrics::current().cx, layout::kCommentY};
  lbl_comment->stopAllActions();
  lbl_comment->setString(t);
  lbl_comment->runAction(
      Spawn::create({Sequence::create({FadeIn::create(0.01), Place::create(start), Show::create(),
                                       MoveBy::create(2.0, {0.0f, 100.0f}), Hide::create()}),
                     Sequence::create({DelayTime::create(1.0), FadeOut::create(1.0)})}));
}

}  // namespace pelmira
