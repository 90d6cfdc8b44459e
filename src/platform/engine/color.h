// Colours and blend modes of drawn nodes.
#pragma once

#include <cstdint>

namespace pelmira {

// Three 8-bit channels, multiplied into a picture (or the colour of a text).
struct Color3 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  friend bool operator==(Color3 x, Color3 y) = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

// Normal: source alpha, one minus source alpha. Additive: source alpha, one.
enum class BlendMode { Normal, Additive };

}  // namespace pelmira
