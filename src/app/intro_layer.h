// The splash: one of six pictures for one second, then the first battle screen through a
// one-second fade through white. Main thread only; the scene owns the layer.
#pragma once

#include <memory>

#include "app/screen_fields.h"
#include "platform/engine/layer.h"

namespace pelmira {

class Scene;

class IntroLayer : public Layer, public InspectableScreen {
 public:
  static constexpr double kSplashSeconds = 1.0;
  static constexpr double kFadeSeconds = 1.0;

  // A new scene holding one new IntroLayer.
  static std::shared_ptr<Scene> scene();

  // After the engine's own entry: picks the picture, places it and arms makeTransition.
  void onEnter() override;
  // Replaces the running scene with a new battle scene (fade through white). `dt` is not used.
  void makeTransition(float dt);

  const char* screenName() const override { return "intro"; }

  // "Default1.png" .. "Default6.png" for a uniform draw u in [0, 1]; the draw 1.0 (index 6, which
  // has no picture of its own) shows the last one.
  static const char* splashPictureFor(float u);
};

}  // namespace pelmira
