// One cell of a picture: a texture and a rectangle of it. A small value type.
#pragma once

#include <memory>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace pelmira {

struct SpriteFrame {
  std::shared_ptr<Texture> texture;
  // In points, measured from the picture's top-left corner, y down.
  Rect rect;

  // Fetches the picture through the director's texture cache (throws if it cannot be loaded).
  static SpriteFrame fromFile(const std::string& file, Rect rect);
};

}  // namespace pelmira
