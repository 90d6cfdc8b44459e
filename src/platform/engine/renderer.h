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
  // False for a renderer that shows nothing of the list: the director then skips building it for
  // each frame and hands over an empty one (an explicit Director::buildDrawList still works).
  virtual bool wantsDrawList() const { return true; }
};

// Draws nothing; counts frames and keeps a copy of the last list's size (tests, benchmarks).
// Made with kSkipDrawLists, it asks for no list at all (a headless run that only draws on demand).
class NullRenderer : public Renderer {
 public:
  static constexpr bool kSkipDrawLists = false;

  explicit NullRenderer(bool wantsDrawList = true) : wantsDrawList_(wantsDrawList) {}
  bool wantsDrawList() const override { return wantsDrawList_; }
  void render(const DrawList& list) override {
    ++frames_;
    lastCommandCount_ = list.commands.size();
  }
  std::size_t frames() const { return frames_; }
  std::size_t lastCommandCount() const { return lastCommandCount_; }

 private:
  bool wantsDrawList_;
  std::size_t frames_ = 0;
  std::size_t lastCommandCount_ = 0;
};

}  // namespace pelmira
