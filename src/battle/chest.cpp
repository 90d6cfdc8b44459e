// The treasure chest.
#include "battle/game.h"

namespace pelmira {

void Game::bonusHantei() {}

}  // namespace pelmira
