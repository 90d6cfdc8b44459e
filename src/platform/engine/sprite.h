// A node that shows one rectangle of a picture, tinted by its colour. Main thread only.
// Its content size is the texture rectangle, unscaled (points).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/sprite_frame.h"

namespace pelmira {

class Sprite : public Node {
 public:
  // The whole picture of `file`, fetched through the director's texture cache (throws
  // std::runtime_error naming the file when it cannot be loaded).
  static std::shared_ptr<Sprite> create(const std::string& file);
  // One rectangle of the picture, in points from its top-left corner.
  static std::shared_ptr<Sprite> create(const std::string& file, Rect rect);
  static std::shared_ptr<Sprite> create(const SpriteFrame& frame);

  Sprite() = default;
  explicit Sprite(const SpriteFrame& frame);

  const char* kind() const override { return "sprite"; }

  const std::shared_ptr<Texture>& texture() const { return frame_.texture; }
  // The picture's file name, or "" for a sprite without texture.
  const std::string& textureFile() const;
  Rect textureRect() const { return frame_.rect; }
  // Shows another rectangle of the same picture; the content size follows it.
  void setTextureRect(Rect rect);
  // Shows a frame (texture and rectangle); the content size follows it.
  void setDisplayFrame(const SpriteFrame& frame);
  const SpriteFrame& displayFrame() const { return frame_; }

 protected:
  void draw(DrawList& list, const AffineTransform& anchorToWorld, std::uint8_t opacity) const override;

 private:
  SpriteFrame frame_;
};

}  // namespace pelmira
