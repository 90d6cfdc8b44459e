/*
 * Owns a cairo surface and its context, and turns what painters drew in points into a PNG of
 * scaled pixels.
 */
#include "canvas.h"

namespace pelmira::assetgen {

Canvas::Canvas(int width_points, int height_points, int scale)
    : width_(width_points),
      height_(height_points),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_points * scale, height_points * scale)),
      cr_(cairo_create(surface_)) {
  // At scale 2, a 320-point width covers 640 pixels.
  cairo_scale(cr_, scale, scale);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Clear(double x, double y, double w, double h) {
  cairo_save(cr_);
  // A clip left by a painter would shield part of the rectangle; the restore brings it back.
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

bool Canvas::WritePng(const std::string& path, std::string* error) const {
  cairo_surface_flush(surface_);
  // A surface already in error is reported without trying to write.
  cairo_status_t status = cairo_surface_status(surface_);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace pelmira::assetgen
