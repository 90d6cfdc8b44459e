// Node creation of the battle field: background and full-screen tints, the chest, the rings of
// damage numbers and tap flashes, the life bar, the message, the stock icons and the closing picture.
#include "battle/battle_layout.h"
#include "battle/game.h"
#include "battle/screen_metrics.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {

void Game::createBanner() {
  const ScreenMetrics m = ScreenMetrics::current();
  // The banner's centre comes from the screen, while its height is a fixed layout constant.
  banner =
      AppController::shared().setSp(nullptr, "banner.png", {m.cx, layout::kBannerY}, 100, this, "banner");
}

void Game::createBackground() {
  AppController& app = AppController::shared();
  const ScreenMetrics m = ScreenMetrics::current();
  // The picture is taller than the layout area; on the short screen more of its bottom is cut.
  const float bgY = m.halfH + (m.tall ? 44.0f : 66.0f);
  bg = app.setSp(nullptr, "bg.png", {m.cx, bgY}, 1, this, "bg");
  // The tint is centred on the screen and takes its full width and height, so once visible it
  // covers the whole field.
  taosu_bg = app.setTexBox(nullptr, {m.cx, m.halfH}, {m.width, m.height}, kWhite, 2, this, "taosu_bg");
  taosu_bg->setVisible(false);
}

void Game::createChest() {
  bonus_enemy =
      AppController::shared().setSp(nullptr, "mon_019.png", layout::kChestStart, 11, this, "bonus_enemy");
  // The chest waits hidden at its start point, so that creating it does not put it into play.
  bonus_enemy->setVisible(false);
}

// Fills the ring with empty, hidden labels up front, so that showing a number can reuse a label
// instead of creating one. Every slot of lbl_damage holds a valid pointer once the loop ends.
void Game::createDamageLabels() {
  AppController& app = AppController::shared();
  for (int i = 0; i < kDamageLabelCount; ++i) {
    Label* label = app.setLbl(nullptr, "", {0.0f, 0.0f}, 20, kWhite, 20, this, fieldName("lbl_damage", i));
    label->setVisible(false);
    lbl_damage[static_cast<std::size_t>(i)] = label;
  }
  // The ring position restarts together with the fresh labels, at the first slot.
  damage_no = 0;
}

// Places the bar from the enemy's picture, so the enemy has to exist before this runs; otherwise
// the bar is created at the default place and hidden.
void Game::createLifeBar() {
  AppController& app = AppController::shared();
  Point place{layout::enemyX(1), layout::kEnemyY};
  if (enemy) {
    const Point e = enemy->position();
    // Half the picture height and the gap come off the enemy's y: with y 300 and a picture 100
    // high, the bar sits at 250 less the gap.
    place = {e.x, e.y - enemy->textureRect().size.height / 2.0f - layout::kLifeBarGap};
  }
  life_bar[0] = app.setTexBox(nullptr, place, layout::kLifeBarFrame, kBlack, 21, this, "life_bar[0]");
  life_bar[1] = app.setTexBox(nullptr, place, layout::kLifeBarFill, kWhite, 22, this, "life_bar[1]");
  // Without an enemy there is nothing to measure.
  if (!enemy) {
    // Both nodes exist even here, so code that later shows the bar finds valid pointers and has
    // only to place it.
    life_bar[0]->setVisible(false);
    life_bar[1]->setVisible(false);
  }
}

void Game::createTapEffects() {
  AppController& app = AppController::shared();
  for (int i = 0; i < kTapEffectCount; ++i) {
    // Each flash starts at the origin with a 1 x 1 piece of the picture. Unlike the damage labels,
    // it is not hidden here.
    Sprite* flash = app.setSp(nullptr, "tap_effect.png", {0.0f, 0.0f}, Rect{{0.0f, 0.0f}, {1.0f, 1.0f}}, 13,
                              this, fieldName("tap_effect", i));
    // Additive blending adds the flash's colour to what lies behind it, so black parts of the
    // picture leave no mark.
    flash->setBlend(BlendMode::Additive);
    tap_effect[static_cast<std::size_t>(i)] = flash;
  }
  tap_anm_cnt = 0;
}

void Game::createComment() {
  lbl_comment = AppController::shared().setLbl(nullptr, "", layout::kCommentStart, 20, kWhite, 105, this,
                                               "lbl_comment");
  lbl_comment->setVisible(false);
}

void Game::createStock() {
  AppController& app = AppController::shared();
  for (int i = 0; i < kStockIconCount; ++i) {
    sp_ferver[static_cast<std::size_t>(i)] = app.setSp(
        nullptr, "ferver.png", {layout::stockX(i), layout::kStockY}, 99, this, fieldName("sp_ferver", i));
  }
  // Runs after the loop, when all the slots of sp_ferver are filled; moving it up would let it
  // meet null icons.
  setFerver();
  ksk = app.setSp(nullptr, "ksk.png", layout::kAccelerationIcon, 99, this, "ksk");
  ksk->setVisible(false);
}

void Game::createClosingPicture() {
  const ScreenMetrics m = ScreenMetrics::current();
  // The two files serve the two screen heights, and both are centred, so only the name depends on
  // the screen.
  const char* file = m.tall ? "korekara.png" : "korekara2.png";
  korekara = AppController::shared().setSp(nullptr, file, {m.cx, m.halfH}, 200, this, "korekara");
  korekara->setVisible(false);
}

}  // namespace pelmira
