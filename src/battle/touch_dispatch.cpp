// The battle layer's touch-began handler.
#include "battle/game.h"

namespace pelmira {

void Game::touchesBegan(const std::vector<Touch>& /*touches*/) {}

}  // namespace pelmira
