/*
 * Cuts an animation out of one picture: the texture is fetched once, then shared by the frames,
 * which keep the order of the cells.
 */
#include "platform/engine/animation.h"

#include "platform/engine/director.h"

namespace pelmira {

Animation Animation::fromCells(const std::string& file, const std::vector<Rect>& cells, double delayPerFrame,
                               std::uint32_t loops) {
  Animation animation;
  animation.delayPerFrame = delayPerFrame;
  animation.loops = loops;
  const auto texture = Director::shared().textureCache().addImage(file);
  for (const Rect& cell : cells) animation.frames.push_back({texture, cell});
  return animation;
}

}  // namespace pelmira
