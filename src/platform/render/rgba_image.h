// A picture in memory: 8-bit red, green, blue, alpha per pixel, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/sdl_handles.h"

namespace pelmira {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba x, Rgba y) = default;
};

class RgbaImage {
 public:
  RgbaImage() = default;
  RgbaImage(int width, int height);
  // Copies the pixels of `surface` (any format). Throws std::runtime_error when SDL cannot.
  static RgbaImage fromSurface(SDL_Surface* surface);
  // Reads a PNG (or any SDL2_image format). Throws std::runtime_error naming the file.
  static RgbaImage loadPng(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel (x, y) from the top left; both must lie inside.
  Rgba at(int x, int y) const;
  void set(int x, int y, Rgba pixel);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

  // The picture as a PNG file's bytes. Throws std::runtime_error when SDL cannot encode it.
  std::string pngBytes() const;
  // Writes a PNG as writePrivateFile replaces a file (private_file.h): whole or not at all. Throws
  // std::runtime_error naming the path when it cannot.
  void savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pelmira
