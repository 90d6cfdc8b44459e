// Node creation of the hit display: the rings of damage numbers and tap flashes, the life bar and
// the message.
#include "battle/battle_layout.h"
#include "battle/battle_state.h"
#include "battle/hits/hits.h"
#include "battle/screen_metrics.h"
#include "platform/engine/label.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"

namespace pelmira {

// Creates the hit display's nodes once and stores them for reuse: hits take damage labels and
// flash sprites from two rings in turn, restarting the oldest instead of making new ones. The life
// bar is placed from the enemy's position and picture height, so the enemy has to be made first if
// there is one.
void Hits::createDamageLabels() {
  for (int i = 0; i < kDamageLabelCount; ++i) {
    Label* label = setLbl("", {0.0f, 0.0f}, 20, kWhite, 20, &layer_, fieldName("lbl_damage", i));
    label->setVisible(false);
    lbl_damage[static_cast<std::size_t>(i)] = label;
  }
  damage_no = 0;
}

void Hits::createLifeBar() {
  Sprite* const enemy = battle_.enemy;
  // Used only when there is no enemy; the bar is still made, so its pointers are set, but stays
  // hidden.
  Point place{layout::enemyX(1), layout::kEnemyY};
  if (enemy) {
    const Point e = enemy->position();
    place = {e.x, e.y - enemy->textureRect().size.height / 2.0f - layout::kLifeBarGap};
  }
  life_bar[0] = setTexBox(place, layout::kLifeBarFrame, kBlack, 21, &layer_, "life_bar[0]");
  // Lies one layer above the frame; setLifeBar gives it its length and colour.
  life_bar[1] = setTexBox(place, layout::kLifeBarFill, kWhite, 22, &layer_, "life_bar[1]");
  // Without an enemy there is nothing to measure.
  if (!enemy) {
    life_bar[0]->setVisible(false);
    life_bar[1]->setVisible(false);
  }
}

void Hits::createTapEffects() {
  for (int i = 0; i < kTapEffectCount; ++i) {
    // Starts on the same 1 by 1 blank cell that ends the flash animation, so nothing shows before
    // the first tap.
    Sprite* flash = setSp("tap_effect.png", {0.0f, 0.0f}, Rect{{0.0f, 0.0f}, {1.0f, 1.0f}}, 13, &layer_,
                          fieldName("tap_effect", i));
    flash->setBlend(BlendMode::Additive);
    tap_effect[static_cast<std::size_t>(i)] = flash;
  }
  tap_anm_cnt = 0;
}

void Hits::createComment() {
  lbl_comment = setLbl("", layout::kCommentStart, 20, kWhite, 105, &layer_, "lbl_comment");
  lbl_comment->setVisible(false);
}

}  // namespace pelmira
