// Stands in for the battle screen until it is built: a layer showing the background "bg.png".
// Main thread only; the scene owns the layer.
#pragma once

#include <memory>

#include "app/inspectable_screen.h"
#include "platform/engine/layer.h"

namespace pelmira {

class Scene;

class PlaceholderBattleLayer : public Layer, public InspectableScreen {
 public:
  // A new scene holding one new PlaceholderBattleLayer with its background.
  static std::shared_ptr<Scene> scene();

  PlaceholderBattleLayer();

  const char* screenName() const override { return "game"; }
};

}  // namespace pelmira
