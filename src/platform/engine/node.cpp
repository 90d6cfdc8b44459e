/*
 * Keeps a tree of nodes in which parents own their children and children point back without
 * owning. Children stay sorted by z order, which lets visit() draw the tree in one pass, passing
 * transform and opacity down. Entering and leaving the running state spread from a node to its
 * children, while actions and scheduled calls live in the director's services, keyed by the node.
 * Removal therefore has to clear those services as well as the tree.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/action.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_list.h"

namespace pelmira {

Node::~Node() {
  // Uses existing() rather than shared(), so destroying a node never creates a director.
  if (Director* director = Director::existing()) {
    director->actionManager().removeAllActionsFromTarget(this);
    director->scheduler().unscheduleAll(this);
  }
  // A child held elsewhere outlives this node and must not keep a dangling parent pointer.
  for (const auto& child : children_) child->parent_ = nullptr;
}

Node* Node::addChild(std::shared_ptr<Node> child, int z) {
  if (!child) throw std::invalid_argument("addChild: null child");
  if (child->parent_ != nullptr) throw std::logic_error("addChild: the node already has a parent");
  if (child.get() == this) throw std::logic_error("addChild: a node cannot be its own child");
  Node* raw = child.get();
  raw->zOrder_ = z;
  raw->parent_ = this;
  // insertChild() reads the z order, so it is set before this call. onEnter() comes last, when the
  // child is fully attached.
  insertChild(std::move(child));
  if (running_) raw->onEnter();
  return raw;
}

void Node::insertChild(std::shared_ptr<Node> child) {
  child->orderOfArrival_ = nextArrival_++;
  const int z = child->zOrder_;
  // upper_bound places the child after its equals: a new z of 0 among 0, 0, 1 goes third, so later
  // arrivals draw in front.
  const auto at =
      std::upper_bound(children_.begin(), children_.end(), z,
                       [](int value, const std::shared_ptr<Node>& n) { return value < n->zOrder_; });
  children_.insert(at, std::move(child));
}

void Node::removeChild(Node* child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const std::shared_ptr<Node>& n) { return n.get() == child; });
  // A pointer that is not a direct child, null included, is ignored.
  if (found == children_.end()) return;
  // Keeps the child alive until it has been detached completely.
  std::shared_ptr<Node> keep = *found;
  children_.erase(found);
  // The child has already left the list, but its parent pointer is cleared only after onExit() and
  // cleanup(), so both can still reach the parent.
  if (keep->running_) keep->onExit();
  keep->cleanup();
  keep->parent_ = nullptr;
}

void Node::removeFromParent() {
  if (parent_ != nullptr) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

// Reinserting puts the node in front of siblings with the same z, even when z does not change. It
// neither exits nor enters, so its actions and scheduled calls stay.
void Node::setZOrder(int z) {
  if (parent_ == nullptr) {
    zOrder_ = z;
    return;
  }
  auto& siblings = parent_->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const std::shared_ptr<Node>& n) { return n.get() == this; });
  // Holds the node while the parent's reference is erased, which could be the last one.
  std::shared_ptr<Node> self = *found;
  siblings.erase(found);
  zOrder_ = z;
  parent_->insertChild(std::move(self));
}

// translation(position) * clockwiseRotation(rotation) * scaling(scale), multiplied out: it is
// computed for every visible node of every frame.
AffineTransform Node::anchorToParentTransform() const {
  const AffineTransform turn = AffineTransform::clockwiseRotation(rotation_);
  return {turn.a * scaleX_, turn.b * scaleX_, turn.c * scaleY_, turn.d * scaleY_, position_.x, position_.y};
}

AffineTransform Node::contentToParentTransform() const {
  return anchorToParentTransform() *
         AffineTransform::translation(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
}

AffineTransform Node::contentToWorldTransform() const {
  AffineTransform transform = contentToParentTransform();
  // Each ancestor multiplies from the left, so the nearest parent applies first.
  for (const Node* p = parent_; p != nullptr; p = p->parent_)
    transform = p->contentToParentTransform() * transform;
  return transform;
}

void Node::onEnter() {
  // Set before the children enter, so a child added meanwhile enters through addChild().
  running_ = true;
  if (Director* director = Director::existing()) director->actionManager().targetEntered(this);
  // A snapshot: an entering child may change its siblings.
  const std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    // Skips children that were removed, or had already entered, since the snapshot was taken.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  // Scheduled calls are dropped on exit, but actions remain until cleanup().
  unscheduleAllCallbacks();
  const std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const std::vector<std::shared_ptr<Node>> snapshot = children_;
  for (const auto& child : snapshot) child->cleanup();
}

Action* Node::runAction(std::shared_ptr<Action> action) {
  if (!action) throw std::invalid_argument("runAction: null action");
  Action* raw = action.get();
  Director::shared().actionManager().addAction(std::move(action), this);
  // The returned pointer owns nothing; it is usable only while something else keeps the action
  // alive.
  return raw;
}

void Node::stopAllActions() {
  if (Director* director = Director::existing()) director->actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (Director* director = Director::existing()) director->actionManager().removeAction(action, this);
}

std::size_t Node::numberOfRunningActions() const {
  const Director* director = Director::existing();
  return director ? director->actionManager().numberOfRunningActionsInTarget(this) : 0;
}

void Node::scheduleOnce(std::function<void()> fn, double delaySeconds) {
  Director::shared().scheduler().scheduleOnce(this, std::move(fn), delaySeconds);
}

void Node::unscheduleAllCallbacks() {
  if (Director* director = Director::existing()) director->scheduler().unscheduleAll(this);
}

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) const {
  if (!visible_) return;
  const AffineTransform anchorToWorld = parentToWorld * anchorToParentTransform();
  // anchorToWorld * translation(-anchor * contentSize), multiplied out.
  const float dx = -anchor_.x * contentSize_.width;
  const float dy = -anchor_.y * contentSize_.height;
  AffineTransform contentToWorld = anchorToWorld;
  // Moving the origin changes only the translation, so the linear part is kept as it is.
  contentToWorld.tx = anchorToWorld.a * dx + anchorToWorld.c * dy + anchorToWorld.tx;
  contentToWorld.ty = anchorToWorld.b * dx + anchorToWorld.d * dy + anchorToWorld.ty;
  // Stays a float down the tree and is rounded only for draw(): 128 under a parent of 128 gives
  // 64.
  const float opacity = parentOpacity * (static_cast<float>(opacity_) / 255.0f);
  // Hidden children are skipped here rather than inside their own visit: most of a screen's
  // nodes are hidden at any time.
  auto child = children_.begin();
  // Relies on the z sorting: children below 0 go behind this node's own drawing, and the second
  // loop continues from the same position with the rest.
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
    if ((*child)->visible_) (*child)->visit(list, contentToWorld, opacity);
  }
  draw(list, anchorToWorld, static_cast<std::uint8_t>(opacity * 255.0f + 0.5f));
  for (; child != children_.end(); ++child) {
    if ((*child)->visible_) (*child)->visit(list, contentToWorld, opacity);
  }
}

void Node::draw(DrawList&, const AffineTransform&, std::uint8_t) const {}

}  // namespace pelmira
