// A frame animation: cells shown one after another, each for the same delay, played `loops`
// times. Each frame carries its own texture, so one animation may span several pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/sprite_frame.h"

namespace pelmira {

struct Animation {
  std::vector<SpriteFrame> frames;
  double delayPerFrame = 0.0;  // seconds
  std::uint32_t loops = 1;     // up to 4294967295

  // Frames cut from one picture (fetched through the director's texture cache).
  static Animation fromCells(const std::string& file, const std::vector<Rect>& cells, double delayPerFrame,
                             std::uint32_t loops = 1);

  // Total length in seconds: frames x delay x loops.
  double duration() const {
    return static_cast<double>(frames.size()) * delayPerFrame * static_cast<double>(loops);
  }
};

}  // namespace pelmira
