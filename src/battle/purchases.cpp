// Purchases on the menu pages: hiring a unit, raising a level, buying an item.
#include "battle/game.h"

namespace pelmira {

void Game::hireKorvel(int /*k*/) {}

void Game::levelUpKorvel(int /*k*/) {}

void Game::buyItem(int /*page*/, int /*row*/) {}

}  // namespace pelmira
