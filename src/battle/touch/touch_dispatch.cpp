// The battle layer's touch-began handler: one touch, the help and victory pre-checks, then the
// boxes of the open page in their fixed order; at most one action runs.
#include <limits>

#include "app/app_controller.h"
#include "battle/game.h"
#include "battle/shop/page_numbers.h"
#include "battle/touch/touch_boxes.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

constexpr const char* kClickSound = "se_select.mp3";
constexpr double kRestartFade = 3.0;

}  // namespace

void Game::touchesBegan(const std::vector<Touch>& touches) {
  if (touches.empty()) return;
  // One touch of the set; the others of the same event are ignored.
  const Point p = Director::shared().convertToGL(touches.front().locationInView);

  // The help picture: the touch only closes it (no sound).
  if (app_.setumei_flg()) {
    app_.setSetumei_flg(false);
    menus.showSetumei(app_.setumei_flg());
    if (menus.page_no != page::kBattle) menus.showMenu(true);
    return;
  }
  // After the killing hit only the closing picture takes a touch: the restart (no sound).
  if (battle.syouri_flg) {
    if (battle.korekara && battle.korekara->isVisible()) {
      Director::shared().replaceScene(scene(), kRestartFade, kBlack);
      // The fade starts with the next frame; a touch of the same frame must not build another screen.
      setTouchEnabled(false);
    }
    return;
  }
  actOn(touchTarget(p), p);
}

TouchTarget Game::touchTarget(Point p) const {
  return menus.page_no == page::kBattle ? battlePageTarget(p) : menuPageTarget(p);
}

TouchTarget Game::battlePageTarget(Point p) const {
  using Kind = TouchTarget::Kind;
  if (chest.bonus_enemy->isVisible() && touch::pictureBox(*chest.bonus_enemy).contains(p)) {
    return {Kind::Chest, 0};
  }
  // The enemy's visibility is not tested.
  if (battle.enemy && touch::pictureBox(*battle.enemy).contains(p)) return {Kind::Enemy, 0};
  for (int i = 0; i < Menus::kTabCount; ++i) {
    if (touch::tabBox(i).contains(p)) return {Kind::Tab, i};
  }
  const Sprite* const buttons[kHeaderButtonCount] = {header.twitter, header.star, header.twitter_freand,
                                                     header.sound[0], header.othergame};
  for (int b = 0; b < kHeaderButtonCount; ++b) {
    if (touch::buttonBox(buttons[b]->position()).contains(p)) return {Kind::HeaderButton, b};
  }
  for (int i = 0; i < Acceleration::kStockIconCount; ++i) {
    if (touch::stockBox(i).contains(p) && acceleration.sp_ferver[static_cast<std::size_t>(i)]->isVisible() &&
        battle.speed == 1.0f) {
      return {Kind::StockIcon, i};
    }
  }
  return {};
}

TouchTarget Game::menuPageTarget(Point p) const {
  using Kind = TouchTarget::Kind;
  const int page_no = menus.page_no;
  const bool known = (page_no >= page::kCompanions && page_no <= page::kCredits) ||
                     page_no == page::kKskTime || page::isItems(page_no);
  if (!known) return {};
  if (touch::kBackButton.contains(p)) return {Kind::BackButton, 0};

  const int h = app_.disp_w() / 2;
  auto rowHit = [&](int i) { return touch::rowBox(i, h).contains(p); };
  auto coverHidden = [&](int i) { return !menus.menu2_bg2[static_cast<std::size_t>(i)]->isVisible(); };
  auto frameShown = [&](int i) { return menus.menu2_bg[static_cast<std::size_t>(i)]->isVisible(); };

  if (page::isItems(page_no)) {
    // A touch in a tested arrow's box ends here, whether or not that arrow is shown.
    const bool testLeft = page_no > page::kFirstItems;
    const bool testRight = page_no < page::kLastItems;
    for (int arrow : {kLeftArrow, kRightArrow}) {
      if (arrow == kLeftArrow ? !testLeft : !testRight) continue;
      if (touch::buttonBox(menus.menu_yajirusi[static_cast<std::size_t>(arrow)]->position()).contains(p)) {
        return {Kind::ItemArrow, arrow};
      }
    }
  }
  switch (page_no) {
    case page::kCompanions:
    case page::kLevels:
    case page::kOther:
      for (int i = 0; i < Menus::kRowCount; ++i) {
        const bool open = page_no == page::kOther ? frameShown(i) : coverHidden(i);
        if (rowHit(i) && open) return {Kind::Row, i};
      }
      return {};
    case page::kKskTime:
      if (rowHit(page::kKskResetRow) && frameShown(page::kKskResetRow))
        return {Kind::Row, page::kKskResetRow};
      return {};
    default:
      break;
  }
  if (page::isItems(page_no)) {
    for (int i = 0; i < Menus::kRowCount; ++i) {
      if (rowHit(i) && coverHidden(i)) return {Kind::Row, i};
    }
  }
  return {};
}

void Game::actOn(const TouchTarget& target, Point p) {
  switch (target.kind) {
    case TouchTarget::Kind::None:
      return;
    case TouchTarget::Kind::Chest:
      // Not a tap: the tap count stays.
      SoundEngine::shared().playEffect(Hits::kHitSound);
      chest.bonusClick(p);
      return;
    case TouchTarget::Kind::Enemy:
      if (progress_.tap_cnt() < std::numeric_limits<int>::max())
        progress_.setTap_cnt(progress_.tap_cnt() + 1);
      SoundEngine::shared().playEffect(Hits::kHitSound);
      hits.enemyClick(p);
      return;
    case TouchTarget::Kind::Tab:
      openTab(target.index);
      return;
    case TouchTarget::Kind::HeaderButton:
      pressHeaderButton(target.index);
      return;
    case TouchTarget::Kind::StockIcon:
      playClick();
      acceleration.kskStart();
      return;
    case TouchTarget::Kind::BackButton:
      pressBackButton();
      return;
    case TouchTarget::Kind::ItemArrow:
      turnItemPage(target.index);
      return;
    case TouchTarget::Kind::Row:
      pressRow(target.index);
      return;
  }
}

void Game::playClick() const {
  SoundEngine::shared().playEffect(kClickSound);
}

}  // namespace pelmira
