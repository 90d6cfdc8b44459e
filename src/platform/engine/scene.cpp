/*
 * Sets up the scene root, reading the director's window size once, at construction.
 */
#include "platform/engine/scene.h"

#include "platform/engine/director.h"

namespace pelmira {

Scene::Scene() {
  setAnchorPoint({0.0f, 0.0f});
  setContentSize(Director::shared().winSize());
}

}  // namespace pelmira
