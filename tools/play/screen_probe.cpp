/*
 * Finds nodes of the running scene by name and reads their state without changing them. take()
 * notes the scene and its screen name; the getters then go through find(), which first makes sure
 * that this scene still runs and then searches the tree once per name. Positions, visibility and
 * texts are read from the node at each call, so they stay fresh although the lookup is remembered.
 */
#include "tools/play/screen_probe.h"

#include <cctype>
#include <cstdint>

#include "app/screen_fields.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace pelmira::play {
namespace {

// The first node named `name` below `node`, depth first in child order.
const Node* findBelow(const Node& node, const std::string& name) {
  // A child is tested before its own descendants, and those before its next sibling, so the first
  // match in that order wins when names repeat. `node` itself is not tested.
  for (const auto& child : node.children()) {
    if (child->name() == name) return child.get();
    if (const Node* found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

ScreenProbe ScreenProbe::take() {
  ScreenProbe probe;
  const Director* director = Director::existing();
  const Scene* scene = director != nullptr ? director->runningScene() : nullptr;
  if (scene == nullptr) return probe;
  // Kept as a weak pointer, so a probe does not keep a scene alive that the game has left.
  probe.scene_ = scene->shared_from_this();
  probe.inTransition_ = director->isInTransition();
  // Only direct children of the scene are asked for a screen name; if several have one, the last
  // counts.
  for (const auto& child : scene->children()) {
    if (const auto* described = dynamic_cast<const InspectableScreen*>(child.get())) {
      probe.screen_ = described->screenName();
    }
  }
  return probe;
}

bool ScreenProbe::current() const {
  const Director* director = Director::existing();
  // Holding the locked pointer during the comparison keeps the scene's address from being reused
  // by a new one.
  const std::shared_ptr<const Node> scene = scene_.lock();
  return scene != nullptr && director != nullptr && director->runningScene() == scene.get();
}

const Node* ScreenProbe::find(const std::string& name) const {
  // Must come before the lookup in found_, whose raw pointers may dangle once the scene is gone.
  if (!current()) return nullptr;
  const auto known = found_.find(name);
  if (known != found_.end()) return known->second;
  const std::shared_ptr<const Node> scene = scene_.lock();
  const Node* node = findBelow(*scene, name);
  // A miss is stored as well, so a node added after a failed lookup stays unfound for this probe.
  found_.emplace(name, node);
  return node;
}

bool ScreenProbe::shown(const std::string& name) const {
  const Node* node = find(name);
  return node != nullptr && node->isVisible();
}

std::optional<Point> ScreenProbe::position(const std::string& name) const {
  const Node* node = find(name);
  if (node == nullptr) return std::nullopt;
  return node->position();
}

std::optional<Size> ScreenProbe::halfPicture(const std::string& name) const {
  // The cast gives null both for a missing node and for one that is no sprite.
  const auto* sprite = dynamic_cast<const Sprite*>(find(name));
  if (sprite == nullptr) return std::nullopt;
  const Size size = sprite->textureRect().size;
  return Size{size.width / 2.0f, size.height / 2.0f};
}

std::string ScreenProbe::text(const std::string& name) const {
  const auto* label = dynamic_cast<const Label*>(find(name));
  return label != nullptr ? label->string() : std::string();
}

std::optional<int64_t> amountInText(const std::string& text) {
  int64_t amount = 0;
  bool digits = false;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // Checked before multiplying, so that the amount times ten plus any digit still fits.
      // Amounts within a few units of INT64_MAX are refused too.
      if (amount > (INT64_MAX - 9) / 10) return std::nullopt;
      amount = amount * 10 + (c - '0');
      digits = true;
    } else if (c != ',') {
      // Commas are skipped wherever they stand, so "1,234" gives 1234; a sign, a space or a
      // decimal point means no amount.
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return amount;
}

}  // namespace pelmira::play
