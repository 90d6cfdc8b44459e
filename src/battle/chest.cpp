// The treasure chest.
#include "battle/chest.h"

#include "app/app_controller.h"
#include "battle/battle_layout.h"
#include "platform/engine/sprite.h"

namespace pelmira {

void Chest::createChest() {
  bonus_enemy =
      AppController::shared().setSp(nullptr, "mon_019.png", layout::kChestStart, 11, &layer_, "bonus_enemy");
  // Hidden only after the assignment, since bonus_enemy is null before it; creating the chest
  // leaves it unseen until something shows it.
  bonus_enemy->setVisible(false);
}

void Chest::bonusHantei() {}

void Chest::bonusClick(Point /*p*/) {}

}  // namespace pelmira
