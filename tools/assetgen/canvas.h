// A picture being drawn: a cairo image surface with its context scaled so that painters draw in
// points (scale 1 for the plain picture, 2 for its "-hd" twin). One canvas per thread.
#pragma once

#include <cairo.h>

#include <string>

namespace pelmira::assetgen {

class Canvas {
 public:
  Canvas(int width_points, int height_points, int scale);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* context() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Makes the rectangle (in points) fully transparent again.
  void Clear(double x, double y, double w, double h);
  // Writes the surface as a PNG; false with `error` set when that fails.
  bool WritePng(const std::string& path, std::string* error) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace pelmira::assetgen
