// The state of a "fade through a colour" scene change of duration d: for d/2 the old scene
// shows under a rising colour, then the new scene under a falling colour. Used by the Director.
#pragma once

#include <cstdint>

#include "platform/engine/color.h"

namespace pelmira {

class FadeTransition {
 public:
  FadeTransition(double duration, Color3 color) : duration_(duration > 0.0 ? duration : 0.0), color_(color) {}

  void advance(double dt) { elapsed_ += dt; }
  bool isDone() const;
  // In the first half the outgoing scene shows, from the middle on the incoming one.
  bool showsIncomingScene() const;
  // Alpha of the colour over the scene: 0 -> 255 over the first half, 255 -> 0 over the second.
  std::uint8_t colorAlpha() const;
  Color3 color() const { return color_; }
  double duration() const { return duration_; }
  double elapsed() const { return elapsed_; }

 private:
  double duration_;
  Color3 color_;
  double elapsed_ = 0.0;
};

}  // namespace pelmira
