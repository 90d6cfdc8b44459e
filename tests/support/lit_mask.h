// Which pixels of a part of a picture are lit, cropped to the lit ones, so that two drawings of
// one shape can be compared wherever each was placed, for example a picture and its mirror image:
//
//   const LitMask left = LitMask::of(image, {10, 200, 50, 240});
//   EXPECT_EQ(LitMask::of(image, {270, 200, 310, 240}), left.mirrored());
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

namespace pelmira::testing {

// Pixels x0 <= x < x1, y0 <= y < y1, from the picture's top left.
struct PixelBox {
  int x0, y0, x1, y1;
};

class LitMask {
 public:
  // A pixel is lit when each of its colour channels is at least `threshold` (white text over a
  // darker picture).
  static LitMask of(const RgbaImage& image, PixelBox box, int threshold = 200) {
    std::vector<std::string> rows;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.height()); ++y) {
      std::string row;
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, image.width()); ++x) {
        const Rgba p = image.at(x, y);
        row += std::min({p.r, p.g, p.b}) >= threshold ? '#' : '.';
      }
      rows.push_back(row);
    }
    return LitMask(crop(rows));
  }

  LitMask mirrored() const {
    std::vector<std::string> rows = rows_;
    for (std::string& row : rows) std::reverse(row.begin(), row.end());
    return LitMask(rows);
  }

  bool empty() const { return rows_.empty(); }
  int litCount() const {
    int count = 0;
    for (const std::string& row : rows_) count += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return count;
  }

  friend bool operator==(const LitMask& a, const LitMask& b) { return a.rows_ == b.rows_; }
  friend void PrintTo(const LitMask& mask, std::ostream* out) {
    for (const std::string& row : mask.rows_) *out << '\n' << row;
  }

 private:
  explicit LitMask(std::vector<std::string> rows) : rows_(std::move(rows)) {}

  // The smallest rectangle that holds every lit pixel (nothing when none is lit).
  static std::vector<std::string> crop(const std::vector<std::string>& rows) {
    size_t top = rows.size(), bottom = 0, left = std::string::npos, right = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
      const size_t first = rows[y].find('#');
      if (first == std::string::npos) continue;
      top = std::min(top, y);
      bottom = y + 1;
      left = std::min(left, first);
      right = std::max(right, rows[y].rfind('#') + 1);
    }
    std::vector<std::string> out;
    for (size_t y = top; y < bottom; ++y) out.push_back(rows[y].substr(left, right - left));
    return out;
  }

  std::vector<std::string> rows_;
};

}  // namespace pelmira::testing
