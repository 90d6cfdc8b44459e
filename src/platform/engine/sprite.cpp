/*
 * Shows a texture rectangle as a node. The create functions build a SpriteFrame, the constructor
 * passes it to setDisplayFrame, and draw turns the stored frame and the node's attributes into one
 * draw command. Changes of rectangle go through the setters here, which keep the content size
 * equal to it.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/director.h"
#include "platform/engine/draw_list.h"

namespace pelmira {

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
  auto texture = Director::shared().textureCache().addImage(file);
  // The size must be read before the next line moves `texture` away.
  const Rect whole{{0.0f, 0.0f}, texture->size()};
  return std::make_shared<Sprite>(SpriteFrame{std::move(texture), whole});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file, Rect rect) {
  return std::make_shared<Sprite>(SpriteFrame::fromFile(file, rect));
}

std::shared_ptr<Sprite> Sprite::create(const SpriteFrame& frame) {
  return std::make_shared<Sprite>(frame);
}

Sprite::Sprite(const SpriteFrame& frame) {
  setDisplayFrame(frame);
}

const std::string& Sprite::textureFile() const {
  // A static string gives the returned reference something that outlives the call.
  static const std::string kNone;
  return frame_.texture ? frame_.texture->file() : kNone;
}

void Sprite::setTextureRect(Rect rect) {
  frame_.rect = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(const SpriteFrame& frame) {
  frame_ = frame;
  setContentSize(frame.rect.size);
}

void Sprite::draw(DrawList& list, const AffineTransform& anchorToWorld, std::uint8_t opacity) const {
  // Without a texture no command is added.
  if (!frame_.texture) return;
  DrawCommand& command = list.commands.emplace_back();
  command.kind = DrawKind::Sprite;
  command.node = this;
  command.transform = anchorToWorld;
  command.anchor = anchorPoint();
  command.size = frame_.rect.size;
  // `size` is unscaled; scale and rotation reach the corners through `anchorToWorld`.
  command.corners = boxCorners(anchorToWorld, command.anchor, command.size);
  // The command borrows the texture; `frame_` holds the reference that keeps it alive.
  command.texture = frame_.texture.get();
  command.textureRect = frame_.rect;
  command.flipX = isFlipX();
  command.color = color();
  command.opacity = opacity;
  command.blend = blend();
}

}  // namespace pelmira
