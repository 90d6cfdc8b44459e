// The treasure chest.
#include "battle/game.h"

namespace pelmira {

void Game::bonusHantei() {}

void Game::bonusClick(Point /*p*/) {}

}  // namespace pelmira
