#include "text_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <initializer_list>
#include <stdexcept>

#include "platform/render/font_locator.h"

namespace pelmira::assetgen {
namespace {

// "zh" alone does not select the Chinese faces fontconfig knows (they declare zh-cn, zh-tw...),
// so the simplified Chinese tag is asked for; the label code resolves "Helvetica" the same way.
constexpr const char* kFamily = "Helvetica";
constexpr const char* kLanguage = "zh-cn";

// Number of bytes of the UTF-8 sequence that starts with `lead`.
int Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

// Chinese punctuation that must not start a line; it stays on the line before.
bool OpensNoLine(std::string_view glyph) {
  for (std::string_view mark : {"，", "。", "、", "！", "？", "：", "；", "）", "”", "…"})
    if (glyph == mark) return true;
  return false;
}

}  // namespace

TextFace::TextFace() {
  // The same lookup as the game's labels, so pictures and labels share one face.
  const FontFile font = locateFont(kFamily, kLanguage);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(font.path.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, font.index);
  file_ = font.path;
  face_ = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  if (cairo_font_face_status(face_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cairo cannot use the font " + file_);
}

TextFace::~TextFace() {
  cairo_font_face_destroy(face_);
}

void TextFace::PathText(cairo_t* cr, std::string_view text, double x, double y, double size,
                        Align align) const {
  std::string line(text);
  cairo_set_font_face(cr, face_);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  double left = x;
  if (align == Align::kCentre) left = x - extents.x_advance / 2;
  if (align == Align::kRight) left = x - extents.x_advance;
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, line.c_str());
}

void TextFace::Draw(cairo_t* cr, std::string_view text, double x, double y, double size, Align align) const {
  PathText(cr, text, x, y, size, align);
  cairo_fill(cr);
}

void TextFace::DrawOutlined(cairo_t* cr, std::string_view text, double x, double y, double size, Align align,
                            double outline, double r, double g, double b) const {
  cairo_pattern_t* fill = cairo_get_source(cr);
  cairo_pattern_reference(fill);
  PathText(cr, text, x, y, size, align);
  cairo_save(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

double TextFace::Width(cairo_t* cr, std::string_view text, double size) const {
  std::string line(text);
  cairo_set_font_face(cr, face_);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  return extents.x_advance;
}

std::vector<std::string> TextFace::Wrap(cairo_t* cr, std::string_view text, double size, double width) const {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = static_cast<std::size_t>(Utf8Length(static_cast<unsigned char>(text[i])));
    std::string glyph(text.substr(i, n));
    i += n;
    if (glyph == "\n") {
      lines.push_back(line);
      line.clear();
      continue;
    }
    if (!line.empty() && !OpensNoLine(glyph) && Width(cr, line + glyph, size) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += glyph;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace pelmira::assetgen
