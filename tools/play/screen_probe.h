// A look at the running screen from outside the game: its nodes by their dump names ("enemy",
// "menu2_bg2[3]") with what a player sees of them (shown or not, where, which text), read when asked.
// A probe belongs to one scene: once another scene runs it is no longer current and finds nothing
// (a battle screen never removes a node, so its nodes last as long as its scene). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/geometry.h"

namespace pelmira {
class Node;
}

namespace pelmira::play {

class ScreenProbe {
 public:
  // The running scene; nothing when no scene runs.
  static ScreenProbe take();

  // True while the probe's scene is still the running one.
  bool current() const;

  // "game" for a battle screen, "intro" for the splash, "none" without a scene.
  const std::string& screen() const { return screen_; }
  bool inTransition() const { return inTransition_; }

  // False for a node that does not exist.
  bool shown(const std::string& name) const;
  std::optional<Point> position(const std::string& name) const;
  // Half the picture rectangle of a sprite (its hit box reaches that far); nothing for other nodes.
  std::optional<Size> halfPicture(const std::string& name) const;
  // A label's text; empty for other nodes.
  std::string text(const std::string& name) const;

 private:
  const Node* find(const std::string& name) const;

  std::weak_ptr<const Node> scene_;
  std::string screen_ = "none";
  bool inTransition_ = false;
  // The nodes looked up so far (null for a name no node has).
  mutable std::map<std::string, const Node*> found_;
};

// The amount a label shows with its digits grouped (",###"); nothing when it shows no number.
std::optional<int64_t> amountInText(const std::string& text);

}  // namespace pelmira::play
