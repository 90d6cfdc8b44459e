// The root of what the director shows. Anchor (0, 0), content size the window size.
// The director owns the running scene; main thread only.
#pragma once

#include <memory>

#include "platform/engine/node.h"

namespace pelmira {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }

  Scene();

  const char* kind() const override { return "scene"; }
};

}  // namespace pelmira
