// Renders lines of text to pictures with SDL2_ttf, in the font fontconfig resolves for the
// font name with Chinese coverage. Keeps one open font per name and pixel size. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/color.h"
#include "platform/render/font_locator.h"
#include "platform/render/sdl_handles.h"

namespace pelmira {

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // `text` (UTF-8) in `color`, anti-aliased over transparency, `pixelSize` pixels high.
  // Null for empty text. Throws std::runtime_error when no font can be found or opened.
  SurfacePtr render(std::string_view text, std::string_view fontName, int pixelSize, Color3 color);

 private:
  TTF_Font* font(std::string_view fontName, int pixelSize);

  std::map<std::string, FontFile, std::less<>> files_;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

}  // namespace pelmira
