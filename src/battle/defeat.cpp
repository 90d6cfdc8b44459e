// The defeat sequence and the change to the next enemy.
#include "battle/game.h"

namespace pelmira {

void Game::enemyTaosu() {}

void Game::delEnemy() {}

void Game::showSyouri() {}

void Game::nextEnemy() {}

}  // namespace pelmira
