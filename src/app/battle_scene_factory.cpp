/*
 * Forwards to Game::scene(), keeping battle/game.h out of the callers' includes.
 */
#include "app/battle_scene_factory.h"

#include "battle/game.h"
#include "platform/engine/scene.h"

namespace pelmira {

std::shared_ptr<Scene> makeBattleScene() {
  return Game::scene();
}

}  // namespace pelmira
