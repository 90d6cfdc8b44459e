/*
 * Takes the window size once, at construction; a later setWinSize() does not resize the layer.
 */
#include "platform/engine/layer.h"

#include "platform/engine/director.h"

namespace pelmira {

Layer::Layer() {
  setAnchorPoint({0.0f, 0.0f});
  setContentSize(Director::shared().winSize());
}

void Layer::touchesBegan(const std::vector<Touch>&) {}

}  // namespace pelmira
