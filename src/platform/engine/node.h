// The scene-graph node: a transform, drawing attributes and ordered children.
//
// Ownership: nodes live in std::shared_ptr; a parent owns its children. Code that adds a node
// may keep the raw pointer addChild returns for as long as the parent keeps the child.
// Units: points (positions in the parent's content space, origin at its bottom-left corner,
// y up), degrees (rotation, clockwise positive), 0..255 (opacity). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace pelmira {

class Action;
struct DrawList;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // Drops the node's actions and scheduled calls; children lose their parent.
  virtual ~Node();

  static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

  // What the node is, for inspection dumps: "node", "sprite", "label", "layer", "scene".
  virtual const char* kind() const { return "node"; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- Transform -------------------------------------------------------------------------
  Point position() const { return position_; }
  void setPosition(Point p) { position_ = p; }
  // Fraction of the content size that sits on the position; (0.5, 0.5) centres the node.
  Point anchorPoint() const { return anchor_; }
  void setAnchorPoint(Point anchor) { anchor_ = anchor; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Uniform scale; scale() reads scaleX.
  float scale() const { return scaleX_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }  // degrees, clockwise
  void setRotation(float degrees) { rotation_ = degrees; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }

  // --- Drawing attributes --------------------------------------------------------------------
  std::uint8_t opacity() const { return opacity_; }  // multiplied down the tree when drawn
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  Color3 color() const { return color_; }  // the node's own tint; not inherited
  void setColor(Color3 color) { color_ = color; }
  bool isVisible() const { return visible_; }  // an invisible node hides its subtree
  void setVisible(bool visible) { visible_ = visible; }
  bool isFlipX() const { return flipX_; }  // mirrors the node's own picture, not its children
  void setFlipX(bool flip) { flipX_ = flip; }
  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode blend) { blend_ = blend; }

  // --- Tree ------------------------------------------------------------------------------------
  // Adds `child` (which must have no parent) at z order `z` and returns it. Higher z draws over
  // lower; equal z draws in the order added. The child enters if this node is running.
  Node* addChild(std::shared_ptr<Node> child, int z = 0);
  // Removes a child: it exits, its actions and scheduled calls (and its subtree's) are dropped,
  // and it is destroyed unless someone else holds it. A node that is not a child is ignored.
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  // Children in drawing order (z, then order added).
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  int zOrder() const { return zOrder_; }
  // Moves the node among its siblings as if it had been added now at `z`.
  void setZOrder(int z);

  // --- Transforms ------------------------------------------------------------------------------
  // Maps the node's anchor space (origin on the anchor point, y up, unscaled points) into the
  // parent's content space.
  AffineTransform anchorToParentTransform() const;
  // Maps the node's content space (origin at the content's bottom-left corner) into the
  // parent's content space; children positions are in this content space.
  AffineTransform contentToParentTransform() const;
  // Content space to world (the scene's space, i.e. engine points).
  AffineTransform contentToWorldTransform() const;
  Point convertToWorldSpace(Point contentPoint) const {
    return contentToWorldTransform().apply(contentPoint);
  }

  // --- Life cycle ------------------------------------------------------------------------------
  // Called when the node becomes part of the running scene (or the overlay). Overrides must call
  // the base, which starts the node's actions and enters its children.
  virtual void onEnter();
  // Called when the node leaves it. Overrides must call the base, which pauses its actions,
  // cancels its scheduled calls and exits its children.
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops the actions and scheduled calls of this node and its whole subtree.
  void cleanup();

  // --- Actions (see action.h) ------------------------------------------------------------------
  // Starts `action` on this node and returns it. Actions advance only while the node is running;
  // those started before it enters wait for the entry. Throws std::logic_error if the action is
  // already running somewhere.
  Action* runAction(std::shared_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  std::size_t numberOfRunningActions() const;

  // --- One-shot timed calls ----------------------------------------------------------------------
  // Calls `fn` once after `delaySeconds` of running frames. Cancelled by unscheduleAllCallbacks,
  // when the node exits, or when it is destroyed.
  void scheduleOnce(std::function<void()> fn, double delaySeconds);
  void unscheduleAllCallbacks();

  // --- Drawing ---------------------------------------------------------------------------------
  // Appends the draw commands of this subtree (children with z < 0 first, then the node, then
  // the rest) in drawing order. `parentToWorld` maps the parent's content space to the world;
  // `parentOpacity` is the ancestors' opacity as a fraction 0..1.
  void visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) const;

 protected:
  // Appends this node's own command, if it draws anything. `anchorToWorld` maps its anchor
  // space to the world; `opacity` is the effective 0..255 opacity.
  virtual void draw(DrawList& list, const AffineTransform& anchorToWorld, std::uint8_t opacity) const;

 private:
  void insertChild(std::shared_ptr<Node> child);

  std::string name_;
  Point position_;
  Point anchor_{0.5f, 0.5f};
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  Size contentSize_;
  std::uint8_t opacity_ = 255;
  Color3 color_ = kWhite;
  bool visible_ = true;
  bool flipX_ = false;
  BlendMode blend_ = BlendMode::Normal;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  int zOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  std::uint64_t nextArrival_ = 0;
  bool running_ = false;
};

}  // namespace pelmira
