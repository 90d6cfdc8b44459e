// Plays a frame animation on a sprite. Frame i of round r shows from (r * n + i) * delay after
// the start. The sprite keeps the last frame shown, when the animation ends and when it is
// stopped. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/action.h"
#include "platform/engine/animation.h"

namespace pelmira {

class Animate : public IntervalAction {
 public:
  static std::shared_ptr<Animate> create(Animation animation);
  explicit Animate(Animation animation);

  // The target must be a Sprite (std::logic_error otherwise).
  void start(Node* target) override;
  const Animation& animation() const { return animation_; }

 protected:
  void update(double t) override;

 private:
  Animation animation_;
  std::uint64_t shownIndex_ = 0;
  bool anyShown_ = false;
};

}  // namespace pelmira
