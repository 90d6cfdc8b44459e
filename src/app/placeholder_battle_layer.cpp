/*
 * Centres "bg.png" on the display: scene() wraps a new layer, whose constructor places the picture
 * through the shared AppController.
 */
#include "app/placeholder_battle_layer.h"

#include "app/app_controller.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace pelmira {

std::shared_ptr<Scene> PlaceholderBattleLayer::scene() {
  auto scene = Scene::create();
  scene->addChild(std::make_shared<PlaceholderBattleLayer>());
  return scene;
}

PlaceholderBattleLayer::PlaceholderBattleLayer() {
  AppController& app = AppController::shared();
  // Halving after the cast to float keeps the half: 321 gives 160.5.
  const float centreX = static_cast<float>(app.disp_w()) * 0.5f;
  const float centreY = static_cast<float>(app.disp_h()) * 0.5f;
  app.setSp(nullptr, "bg.png", {centreX, centreY}, 0, this, "bg");
}

}  // namespace pelmira
