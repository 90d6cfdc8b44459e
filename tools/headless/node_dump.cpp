/*
 * Describes the running scene as JSON for `dump nodes`. dumpNodes() finds the scene,
 * appendInDrawingOrder() flattens its tree into one list, and describeNode() turns each node into
 * an object. An entry names neither its parent nor its children, and its position, scale and
 * opacity are the node's own values, not combined with those of its parents.
 */
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "tools/headless/dumps.h"

namespace pelmira::headless {
namespace {

constexpr const char* kBoxPicture = "dot_white.png";

Json pair(float a, float b) {
  return Json::array().push(a).push(b);
}

// Any class derived from Sprite is reported as "sprite" or "box", whatever its own kind() says;
// the other nodes answer for themselves.
const char* kindOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    return sprite->textureFile() == kBoxPicture ? "box" : "sprite";
  }
  return node.kind();
}

// Children with z below 0 first, then the node, then the rest: the order the engine draws in.
void appendInDrawingOrder(const Node& node, bool includeSelf, Json& list) {
  // One iterator serves both loops, which relies on the children being sorted by z: the first loop
  // stops at the first z of 0 or more. With z of -1, 0 and 2 the list gets the -1 subtree, the
  // node, then 0 and 2.
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder() < 0; ++child)
    appendInDrawingOrder(**child, true, list);
  if (includeSelf) list.push(describeNode(node));
  for (; child != children.end(); ++child) appendInDrawingOrder(**child, true, list);
}

}  // namespace

Json describeNode(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  const auto* label = dynamic_cast<const Label*>(&node);
  // These stay empty for a node that is no sprite. The keys are written all the same, so every
  // entry has the same set of keys.
  Json texture;
  Json rect;
  if (sprite != nullptr) {
    if (!sprite->textureFile().empty()) texture = sprite->textureFile();
    const Rect r = sprite->textureRect();
    rect = Json::array().push(r.origin.x).push(r.origin.y).push(r.size.width).push(r.size.height);
  }
  const Color3 c = node.color();
  return Json::object()
      .set("name", node.name().empty() ? Json() : Json(node.name()))
      .set("kind", kindOf(node))
      .set("texture", std::move(texture))
      .set("rect", std::move(rect))
      .set("pos", pair(node.position().x, node.position().y))
      .set("anchor", pair(node.anchorPoint().x, node.anchorPoint().y))
      .set("scale", pair(node.scaleX(), node.scaleY()))
      .set("rotation", node.rotation())
      .set("opacity", static_cast<int>(node.opacity()))
      .set("color",
           Json::array().push(static_cast<int>(c.r)).push(static_cast<int>(c.g)).push(static_cast<int>(c.b)))
      .set("z", node.zOrder())
      .set("visible", node.isVisible())
      .set("flip", node.isFlipX())
      .set("blend", node.blend() == BlendMode::Additive ? "additive" : "normal")
      .set("text", label != nullptr ? Json(label->string()) : Json())
      .set("font_size", label != nullptr ? Json(static_cast<float>(label->fontSize())) : Json())
      .set("actions", Json(static_cast<long long>(node.numberOfRunningActions())));
}

// With no director or no running scene, as before a launch, the list is empty and the dump is
// still valid.
Json dumpNodes() {
  Json list = Json::array();
  const Director* director = Director::existing();
  if (const Scene* scene = director != nullptr ? director->runningScene() : nullptr) {
    // The scene itself is left out; only its descendants are listed.
    appendInDrawingOrder(*scene, false, list);
  }
  return Json::object().set("nodes", std::move(list));
}

}  // namespace pelmira::headless
