// A picture handed to a system view (the compose sheet's screenshot): 8-bit RGBA, rows from the top,
// no padding between rows. Plain value type.
#pragma once

#include <cstdint>
#include <vector>

namespace pelmira {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  bool valid() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
  }
};

}  // namespace pelmira
