// A full-window node that can receive the beginning of touches. Main thread only.
// Anchor (0, 0) and content size the window size, so its position is its bottom-left corner.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/touch.h"

namespace pelmira {

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

  Layer();

  const char* kind() const override { return "layer"; }

  // Only touch-enabled layers of the running scene receive touches; off by default.
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  // The touches that began in this frame. Called by the director between frames, never during
  // a scene transition. The default does nothing.
  virtual void touchesBegan(const std::vector<Touch>& touches);

 private:
  bool touchEnabled_ = false;
};

}  // namespace pelmira
