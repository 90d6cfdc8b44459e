// Small pictures of the header and the stock: the five header buttons (with two sound pictures),
// the coin, the acceleration stock icon, the acceleration banner and the white dot.
#include <cmath>

#include "paint.h"
#include "picture_painters.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The 1.5 inset leaves room for the border: half of its 1.5 width, 0.75, falls outside the path
// and still fits in the picture.
void Badge(cairo_t* cr, double size, Rgb colour) {
  PathRoundedRect(cr, 1.5, 1.5, size - 3, size - 3, size * 0.22);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, size);
  Rgb top = Shade(colour, 0.3);
  cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(fill);
  SetColour(cr, Rgb{1, 1, 1});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A little songbird: the tweet button.
void Bird(cairo_t* cr) {
  // The icon shapes from here to Gamepad use a grid of 32 x 32, which PaintHeaderButton scales to
  // the button.
  cairo_move_to(cr, 7, 19);
  cairo_curve_to(cr, 9, 25, 18, 26, 22, 20);
  cairo_curve_to(cr, 25, 16, 25, 11, 23, 9);
  cairo_line_to(cr, 26.5, 8.5);
  cairo_line_to(cr, 23.5, 7);
  cairo_curve_to(cr, 21, 5.5, 17, 7, 17.5, 11);
  cairo_curve_to(cr, 13, 12, 10, 10, 7.5, 7.5);
  cairo_curve_to(cr, 7, 11, 9, 14, 11, 15);
  cairo_curve_to(cr, 9, 16, 8, 17.5, 7, 19);
  cairo_close_path(cr);
  SetColour(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  cairo_arc(cr, 21, 9.5, 0.9, 0, 2 * kPi);
  SetColour(cr, Hex(0x1A6AB8));
  cairo_fill(cr);
}

// Three steps of a winners' podium under a crown: the friend ranking.
void Podium(cairo_t* cr) {
  SetColour(cr, Rgb{1, 1, 1});
  // All three steps stand on the same floor at y = 26: 15 + 11, 19 + 7 and 21 + 5.
  cairo_rectangle(cr, 12, 15, 8, 11);
  cairo_rectangle(cr, 5, 19, 7, 7);
  cairo_rectangle(cr, 20, 21, 7, 5);
  cairo_fill(cr);
  cairo_move_to(cr, 11, 12);
  cairo_line_to(cr, 11.5, 6);
  cairo_line_to(cr, 14, 9);
  cairo_line_to(cr, 16, 5);
  cairo_line_to(cr, 18, 9);
  cairo_line_to(cr, 20.5, 6);
  cairo_line_to(cr, 21, 12);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xFFE03A), Hex(0x8A5A0A), 0.7);
  SetColour(cr, Hex(0xE0701A));
  cairo_rectangle(cr, 15, 17, 2, 6);
  cairo_fill(cr);
}

void Speaker(cairo_t* cr, bool on) {
  cairo_move_to(cr, 6, 13);
  cairo_line_to(cr, 10, 13);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 16, 24);
  cairo_line_to(cr, 10, 19);
  cairo_line_to(cr, 6, 19);
  cairo_close_path(cr);
  SetColour(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    for (double r : {4.0, 7.5}) {
      // Each wave spans 45 degrees either side of straight right. It is stroked before the next
      // begins, otherwise cairo would join the two arcs with a line.
      cairo_arc(cr, 16, 16, r, -kPi / 4, kPi / 4);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    }
    return;
  }
  SetColour(cr, Hex(0xFF3A3A));
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 19, 12);
  cairo_line_to(cr, 26, 20);
  // A second move_to starts a separate line, so one stroke call draws both bars of the cross.
  cairo_move_to(cr, 26, 12);
  cairo_line_to(cr, 19, 20);
  cairo_stroke(cr);
}

void Gamepad(cairo_t* cr) {
  PathRoundedRect(cr, 5, 10, 22, 13, 6);
  SetColour(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  SetColour(cr, Hex(0x8A1A2A));
  // Two bars, 6 x 2 and 2 x 6, share the centre (11.5, 16.5) and make the direction pad.
  cairo_rectangle(cr, 8.5, 15.5, 6, 2);
  cairo_rectangle(cr, 10.5, 13.5, 2, 6);
  cairo_fill(cr);
  cairo_arc(cr, 21, 15, 1.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 23.5, 18, 1.5, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace

void PaintHeaderButton(cairo_t* cr, int button, double size) {
  static constexpr uint32_t kColours[] = {0x2A9AE8, 0xF08A1A, 0x8A4AD8, 0x3AB04A, 0x808890, 0xD83A4A};
  Badge(cr, size, Hex(kColours[button % 6]));
  cairo_save(cr);
  cairo_scale(cr, size / 32, size / 32);
  switch (button) {
    case 0:
      Bird(cr);
      break;
    case 1:
      Podium(cr);
      break;
    case 2:
      PathStar(cr, 16, 17, 11, 4.6, 5, 0);
      FillOutlined(cr, Hex(0xFFE03A), Hex(0x8A5A0A), 1.0);
      break;
    case 3:
      Speaker(cr, true);
      break;
    case 4:
      Speaker(cr, false);
      break;
    default:
      Gamepad(cr);
      break;
  }
  cairo_restore(cr);
}

void PaintCoin(cairo_t* cr, double size) {
  // The 0.8 margin is for the rim: at size 24 its line is 1.5 wide and reaches 0.75 past the
  // radius.
  double c = size / 2, r = size / 2 - 0.8;
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  // The inner circle has no radius and sits up and to the left of the centre, which puts the
  // highlight there.
  cairo_pattern_t* gold = cairo_pattern_create_radial(c - r * 0.4, c - r * 0.4, 0, c, c, r);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.97, 0.7);
  cairo_pattern_add_color_stop_rgb(gold, 0.6, 0.98, 0.78, 0.15);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.8, 0.55, 0.05);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  SetColour(cr, Hex(0x7A4A00));
  cairo_set_line_width(cr, size / 16);
  cairo_stroke(cr);
  // The stroke above emptied the path, so this inner ring starts afresh instead of being joined to
  // the rim.
  cairo_arc(cr, c, c, r * 0.68, 0, 2 * kPi);
  SetColour(cr, Hex(0xB07A10));
  cairo_set_line_width(cr, size / 22);
  cairo_stroke(cr);
  PathStar(cr, c, c + size * 0.02, r * 0.5, r * 0.22, 5, 0);
  SetColour(cr, Hex(0xFFF4B0));
  cairo_fill(cr);
}

void PaintStockIcon(cairo_t* cr, double size) {
  double c = size / 2;
  // The glow goes down first so that the disc covers its middle and only a halo shows.
  Glow(cr, c, c, c, Hex(0xFF8A1A), 0.9);
  cairo_arc(cr, c, c, c * 0.72, 0, 2 * kPi);
  FillOutlined(cr, Hex(0xE8401A), Hex(0xFFE07A), size / 16);
  // The bolt is laid out on a grid of 24 and scaled point by point. It runs from 4.5 to 19.5 in
  // height, inside the disc's 3.36 to 20.64. Its outline uses the same factor to keep its
  // proportions.
  double s = size / 24;
  cairo_move_to(cr, 13.5 * s, 4.5 * s);
  cairo_line_to(cr, 7.5 * s, 13 * s);
  cairo_line_to(cr, 11.5 * s, 13 * s);
  cairo_line_to(cr, 10 * s, 19.5 * s);
  cairo_line_to(cr, 16.5 * s, 10.5 * s);
  cairo_line_to(cr, 12.5 * s, 10.5 * s);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xFFF27A), Hex(0x8A3A00), s * 0.8);
}

void PaintAccelerationIcon(cairo_t* cr, const TextFace& text, double width, double height) {
  // The corner radius is half the inset height, so the ends become full half circles.
  PathRoundedRect(cr, 1, 1, width - 2, height - 2, height / 2 - 1);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, width, 0);
  cairo_pattern_add_color_stop_rgb(fill, 0, 0.9, 0.2, 0.1);
  cairo_pattern_add_color_stop_rgb(fill, 1, 1.0, 0.6, 0.1);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  SetColour(cr, Hex(0xFFF0A0));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Speed lines on the left.
  for (int k = 0; k < 3; ++k) {
    // Each line sits 3 further right and 5 lower than the one before: the first starts at (8, 7),
    // the last at (14, 17). These are fixed units and don't follow `width` or `height`.
    cairo_move_to(cr, 8 + k * 3, 7 + k * 5);
    cairo_line_to(cr, 20 + k * 3, 7 + k * 5);
  }
  SetColour(cr, Rgb{1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  SetColour(cr, Rgb{1, 1, 1});
  // Shifted 8 to the right of the middle to make room for the speed lines.
  text.DrawOutlined(cr, "加速中 ×2", width / 2 + 8, height / 2 + 5, 14, Align::kCentre, 1.2, 0.5, 0.1, 0.0);
}

}  // namespace pelmira::assetgen
