// Acceleration: a start from the stock and the acceleration-time page's reset.
#include "battle/game.h"

namespace pelmira {

void Game::kskStart() {}

void Game::kskTimeReset() {}

}  // namespace pelmira
