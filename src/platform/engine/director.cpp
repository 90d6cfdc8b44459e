/*
 * Drives each frame: actions first, then the scheduler, then a running fade, then scene changes,
 * and last the draw list for the renderer. A replacement is only recorded in pending_, and waits
 * there while a transition runs; a newer request takes its place. busy_ is set during a frame's
 * update and during touch dispatch, and an end() called meanwhile is carried out after the
 * outermost of them closes. Scenes on their way out go through retire, which exits them if they
 * still run, cleans them up and lets go of them.
 */
#include "platform/engine/director.h"

#include <stdexcept>

#include "platform/engine/layer.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"

namespace pelmira {

namespace {

// The process-wide director (platform singleton); main thread only.
Director* g_director = nullptr;

// Appends layers in z order, with a node between its negative children and the rest: children at
// -1, 0 and 2 give -1, the node, 0, 2. The split relies on children() being sorted by z order.
// Weak pointers let a touch handler destroy a layer that is still waiting its turn.
void collectTouchLayers(Node& node, std::vector<std::weak_ptr<Layer>>& layers) {
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectTouchLayers(**child, layers);
  if (auto* layer = dynamic_cast<Layer*>(&node); layer != nullptr && layer->isTouchEnabled()) {
    layers.push_back(std::static_pointer_cast<Layer>(layer->shared_from_this()));
  }
  for (; child != children.end(); ++child) collectTouchLayers(**child, layers);
}

// Puts back the earlier value rather than false, so a touch dispatch made inside a frame does not
// end that frame's busy state.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy), outer_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = outer_; }

 private:
  bool& busy_;
  bool outer_;
};

}  // namespace

Director& Director::shared() {
  if (g_director == nullptr) g_director = new Director();
  return *g_director;
}

// Null until shared() has created the director; unlike shared(), it never creates one.
Director* Director::existing() {
  return g_director;
}

void Director::resetShared() {
  if (g_director == nullptr) return;
  if (g_director->busy_)
    throw std::logic_error("Director::resetShared called inside a frame or touch dispatch");
  // Runs while g_director is still set, so callbacks of the leaving scenes still reach this
  // director.
  g_director->shutdown();
  // Nodes still held elsewhere must not reach the director being destroyed.
  Director* old = g_director;
  g_director = nullptr;
  delete old;
}

Director::Director() : renderer_(std::make_unique<NullRenderer>()), overlay_(Node::create()) {
  overlay_->setName("overlay");
  overlay_->onEnter();
}

Director::~Director() = default;

void Director::shutdown() {
  pending_.reset();
  transition_.reset();
  retire(outgoing_);
  retire(running_);
  overlay_->onExit();
  overlay_->cleanup();
  overlay_->removeAllChildren();
}

// The caller's pointer is emptied before any callback runs, so retiring the same member again from
// inside one does nothing.
void Director::retire(std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  // Keeps the scene alive until it is fully detached, then releases it.
  std::shared_ptr<Scene> leaving = std::move(scene);
  if (leaving->isRunning()) leaving->onExit();
  leaving->cleanup();
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) throw std::invalid_argument("runWithScene: null scene");
  if (running_) throw std::logic_error("runWithScene: a scene is already running");
  running_ = std::move(scene);
  running_->onEnter();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (!scene) throw std::invalid_argument("replaceScene: null scene");
  dropPendingExcept(scene);
  pending_ = PendingReplacement{std::move(scene), std::nullopt};
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double duration, Color3 color) {
  if (!scene) throw std::invalid_argument("replaceScene: null scene");
  dropPendingExcept(scene);
  pending_ = PendingReplacement{std::move(scene), FadeTransition(duration, color)};
}

// Cleans up the scene of a request that a newer one overrides.
void Director::dropPendingExcept(const std::shared_ptr<Scene>& kept) {
  if (!pending_) return;
  std::shared_ptr<Scene> dropped = std::move(pending_->scene);
  pending_.reset();
  // A scene that shows (or is asked for again) stays as it is.
  if (dropped != kept && dropped != running_ && dropped != outgoing_) retire(dropped);
}

void Director::mainLoop(double dt) {
  if (!isAnimating()) return;
  {
    BusyScope busy(busy_);
    // Written as a negation so that NaN becomes zero too, along with negative times.
    if (!(dt > 0.0)) dt = 0.0;
    if (nextDeltaZero_) {
      dt = 0.0;
      nextDeltaZero_ = false;
    }
    // A pause stops time only: scene changes are still applied and the frame is still drawn.
    if (!paused_ && !ended_) {
      actionManager_.update(dt);
      scheduler_.update(dt);
      if (transition_) transition_->advance(dt);
    }
    finishTransitionIfDone();
    // Scene changes take effect after the frame's time has been counted, as an action started
    // during a frame does: whatever the entering scene starts (and the transition) takes its
    // first step with the next frame, so a delay of n frames' time lasts n drawn frames.
    applyPendingChanges();
  }
  // Waits until the update is over, since ending releases scenes whose callbacks may have been
  // running. A nested call leaves it to the outer one.
  if (endRequested_ && !busy_) finishEnd();
  if (ended_) return;
  ++frames_;
  if (renderer_->wantsDrawList()) {
    buildDrawList(drawList_);
  } else {
    drawList_.clear();
  }
  renderer_->render(drawList_);
}

void Director::applyPendingChanges() {
  if (endRequested_ || transition_ || !pending_) return;
  startReplacement();
}

void Director::startReplacement() {
  // Taken out first, so a replaceScene called from onEnter or onExit records a fresh request
  // instead of altering this one.
  PendingReplacement next = std::move(*pending_);
  pending_.reset();
  if (next.scene == running_) return;
  if (next.transition && next.transition->duration() > 0.0 && running_) {
    // During a fade the old scene is kept without onExit, and finishTransitionIfDone retires it
    // later.
    outgoing_ = std::move(running_);
    running_ = std::move(next.scene);
    transition_ = next.transition;
    running_->onEnter();
    return;
  }
  std::shared_ptr<Scene> old = std::move(running_);
  if (old && old->isRunning()) old->onExit();
  running_ = std::move(next.scene);
  running_->onEnter();
  // The old scene has already exited, so this only cleans it up, after the new one has entered.
  retire(old);
}

void Director::finishTransitionIfDone() {
  if (!transition_ || !transition_->isDone()) return;
  transition_.reset();
  retire(outgoing_);
}

void Director::end() {
  endRequested_ = true;
  if (!busy_) finishEnd();
}

void Director::finishEnd() {
  endRequested_ = false;
  ended_ = true;
  if (pending_) retire(pending_->scene);
  pending_.reset();
  transition_.reset();
  retire(outgoing_);
  retire(running_);
}

void Director::dispatchTouchesBegan(const std::vector<Touch>& touches) {
  // Touches are dropped, not queued, while a transition runs.
  if (touches.empty() || ended_ || transition_ || !running_) return;
  {
    BusyScope busy(busy_);
    std::vector<std::weak_ptr<Layer>> layers;
    collectTouchLayers(*running_, layers);
    const Scene* scene = running_.get();
    for (const auto& weak : layers) {
      const std::shared_ptr<Layer> layer = weak.lock();
      // A handler may have changed the scene or disabled other layers meanwhile.
      if (!layer || !layer->isRunning() || !layer->isTouchEnabled() || running_.get() != scene ||
          transition_) {
        continue;
      }
      layer->touchesBegan(touches);
    }
  }
  if (endRequested_ && !busy_) finishEnd();
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
  // Null selects the renderer that draws nothing, so renderer_ can be used without a check.
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::buildDrawList(DrawList& list) const {
  list.clear();
  list.winSize = winSize_;
  const Scene* shown = running_.get();
  // The outgoing scene is drawn until the transition switches over to the incoming one.
  if (transition_ && !transition_->showsIncomingScene()) shown = outgoing_.get();
  if (shown != nullptr) shown->visit(list, AffineTransform::identity(), 1.0f);
  if (transition_) {
    DrawCommand& fade = list.commands.emplace_back();
    fade.kind = DrawKind::ColorQuad;
    fade.anchor = {0.0f, 0.0f};
    fade.size = winSize_;
    fade.corners = boxCorners(AffineTransform::identity(), fade.anchor, fade.size);
    fade.color = transition_->color();
    fade.opacity = transition_->colorAlpha();
  }
  // Added last, after the fade, so the overlay is not covered by it.
  overlay_->visit(list, AffineTransform::identity(), 1.0f);
}

}  // namespace pelmira
