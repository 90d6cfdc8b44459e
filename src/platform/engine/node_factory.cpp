/*
 * Builds sprites, labels and solid boxes in one call. Each helper creates its node, sets position
 * and look, then passes it to addNamed, which names it and puts it into the layer.
 */
#include "platform/engine/node_factory.h"

#include <utility>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr const char* kLabelFont = "Helvetica";
constexpr const char* kBoxPicture = "dot_white.png";

template <typename T>
T* addNamed(std::shared_ptr<T> node, int wz, Layer* layer, std::string name) {
  // An empty name is skipped, so the node keeps the name it already has.
  if (!name.empty()) node->setName(std::move(name));
  // `node` is copied rather than moved, because get() below still needs it; after a move it would
  // return null.
  layer->addChild(node, wz);
  return node.get();
}

}  // namespace

Sprite* setSp(const std::string& file, Point point, int wz, Layer* layer, std::string name) {
  auto sprite = Sprite::create(file);
  sprite->setPosition(point);
  return addNamed(std::move(sprite), wz, layer, std::move(name));
}

Sprite* setSp(const std::string& file, Point point, Rect rect, int wz, Layer* layer, std::string name) {
  auto sprite = Sprite::create(file, rect);
  sprite->setPosition(point);
  return addNamed(std::move(sprite), wz, layer, std::move(name));
}

Label* setLbl(const std::string& str, Point point, int size, Color3 color, int wz, Layer* layer,
              std::string name) {
  auto label = Label::create(str, kLabelFont, size);
  label->setPosition(point);
  label->setColor(color);
  return addNamed(std::move(label), wz, layer, std::move(name));
}

Sprite* setTexBox(Point point, Size size, Color3 color, int wz, Layer* layer, std::string name) {
  auto box = Sprite::create(kBoxPicture);
  box->setPosition(point);
  // The picture is one point square, so the scale equals the size in points: a 320 by 2 box gets
  // scaleX 320 and scaleY 2, while its content size stays 1 by 1.
  box->setScaleX(size.width);
  box->setScaleY(size.height);
  box->setColor(color);
  return addNamed(std::move(box), wz, layer, std::move(name));
}

}  // namespace pelmira
