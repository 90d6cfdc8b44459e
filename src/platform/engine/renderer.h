// Where the director sends each frame's draw list. Backends (window, offscreen) implement it;
// the director owns the installed renderer. Main thread only.
#pragma once

#include <cstddef>

#include "platform/engine/draw_list.h"

namespace pelmira {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame: clears to black, then draws `list.commands` in order. `list` and what its
  // commands point to are valid only during the call.
  virtual void render(const DrawList& list) = 0;
};

// Draws nothing; counts frames and keeps a copy of the last list's size (tests, benchmarks).
class NullRenderer : public Renderer {
 public:
  void render(const DrawList& list) override {
    ++frames_;
    lastCommandCount_ = list.commands.size();
  }
  std::size_t frames() const { return frames_; }
  std::size_t lastCommandCount() const { return lastCommandCount_; }

 private:
  std::size_t frames_ = 0;
  std::size_t lastCommandCount_ = 0;
};

}  // namespace pelmira
