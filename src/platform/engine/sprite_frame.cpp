/*
 * Pairs a rectangle with its file's cached texture, so cells of one sheet can share it.
 */
#include "platform/engine/sprite_frame.h"

#include "platform/engine/director.h"

namespace pelmira {

SpriteFrame SpriteFrame::fromFile(const std::string& file, Rect rect) {
  return {Director::shared().textureCache().addImage(file), rect};
}

}  // namespace pelmira
