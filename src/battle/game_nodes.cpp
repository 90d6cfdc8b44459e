// Node creation of the fight itself: the background with the full-screen tint, and the closing
// picture made at the very end of the start-up. The enemy is made by setEnemy (game.cpp).
#include "battle/game.h"
#include "battle/screen_metrics.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"

namespace pelmira {

void Game::createBackground() {
  const ScreenMetrics m = ScreenMetrics::current();
  // The picture is taller than the layout area; on the short screen more of its bottom is cut.
  const float bgY = m.halfH + (m.tall ? 44.0f : 66.0f);
  battle.bg = setSp("bg.png", {m.cx, bgY}, 1, this, "bg");
  battle.taosu_bg = setTexBox({m.cx, m.halfH}, {m.width, m.height}, kWhite, 2, this, "taosu_bg");
  battle.taosu_bg->setVisible(false);
}

void Game::createClosingPicture() {
  const ScreenMetrics m = ScreenMetrics::current();
  const char* file = m.tall ? "korekara.png" : "korekara2.png";
  battle.korekara = setSp(file, {m.cx, m.halfH}, 200, this, "korekara");
  battle.korekara->setVisible(false);
}

}  // namespace pelmira
