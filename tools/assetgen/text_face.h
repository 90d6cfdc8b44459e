// The font the game's labels use ("Helvetica" as fontconfig resolves it for Chinese text), as a
// cairo font face, and the text drawing the pictures need. Created once on the main thread; the
// face may then be used from every drawing thread (cairo locks it).
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace pelmira::assetgen {

enum class Align { kLeft, kCentre, kRight };

class TextFace {
 public:
  // Resolves the font; throws std::runtime_error when fontconfig finds none with Chinese glyphs.
  TextFace();
  ~TextFace();
  TextFace(const TextFace&) = delete;
  TextFace& operator=(const TextFace&) = delete;

  const std::string& file() const { return file_; }

  // One line of text in the current source colour, its baseline at y (points).
  void Draw(cairo_t* cr, std::string_view text, double x, double y, double size, Align align) const;
  // The same, with an outline of `outline` points in (r, g, b) under the fill.
  void DrawOutlined(cairo_t* cr, std::string_view text, double x, double y, double size, Align align,
                    double outline, double r, double g, double b) const;
  // Splits text into lines no wider than `width` points, breaking between characters.
  std::vector<std::string> Wrap(cairo_t* cr, std::string_view text, double size, double width) const;
  double Width(cairo_t* cr, std::string_view text, double size) const;

 private:
  void PathText(cairo_t* cr, std::string_view text, double x, double y, double size, Align align) const;

  cairo_font_face_t* face_ = nullptr;
  std::string file_;
};

}  // namespace pelmira::assetgen
