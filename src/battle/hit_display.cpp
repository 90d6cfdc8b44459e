// Hits on the enemy and what shows them: the tap, the support attack, the damage numbers, the
// life bar, the number text and the rising message.
#include "app/app_controller.h"
#include "battle/amount_math.h"
#include "battle/battle_layout.h"
#include "battle/game.h"
#include "platform/engine/actions.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr double kBlueFrom = 0.51;
constexpr double kYellowFrom = 0.21;

}  // namespace

void Game::enemyClick(Point /*p*/) {}

void Game::autoTap() {}

void Game::drawDamage(int /*kind*/, Point /*pos*/) {}

void Game::setLifeBar() {
  AppController& app = AppController::shared();
  if (app.enemy_hp() < 0) {
    if (!syouri_flg) {
      if (page_no != 0) {
        menu_yajirusi[0]->setVisible(false);
        menu_yajirusi[1]->setVisible(false);
        app.showBanner(false);
        app.showBanner2(false);
        page_no = 0;
        showMenu(false);
      }
      enemyTaosu();
    }
    app.setEnemy_hp(0);
  }
  if (!enemy) return;  // no enemy to measure the bar against

  const Point e = enemy->position();
  const float barY = e.y - enemy->textureRect().size.height / 2.0f - layout::kLifeBarGap;
  life_bar[0]->setPosition({e.x, barY});

  // The quotient is rounded to single precision before it meets the colour limits. Full hit points
  // of 0 (an enemy number outside the table) leave the bar empty.
  const float r = enemy_max_hp > 0
                      ? toFloat(static_cast<double>(app.enemy_hp()) / static_cast<double>(enemy_max_hp))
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

std::string Game::setKanma(int64_t v) const {
  return fmt.format(v);
}

void Game::showComment(const std::string& t) {
  const AppController& app = AppController::shared();
  const Point start{static_cast<float>(app.disp_w() / 2), layout::kCommentY};
  lbl_comment->stopAllActions();
  lbl_comment->setString(t);
  lbl_comment->runAction(
      Spawn::create({Sequence::create({FadeIn::create(0.01), Place::create(start), Show::create(),
                                       MoveBy::create(2.0, {0.0f, 100.0f}), Hide::create()}),
                     Sequence::create({DelayTime::create(1.0), FadeOut::create(1.0)})}));
}

}  // namespace pelmira
