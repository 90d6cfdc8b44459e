#include "app/battle_scene_factory.h"

#include "app/placeholder_battle_layer.h"
#include "platform/engine/scene.h"

namespace pelmira {

std::shared_ptr<Scene> makeBattleScene() {
  return PlaceholderBattleLayer::scene();
}

}  // namespace pelmira
